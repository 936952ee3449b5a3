// Owns the hints, and puts those that the player has not seen yet on the message bus.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/ports/StartUpPorts.h"
#include "tutorials/hints/HintCatalogue.h"

namespace zestora {

class EventManager : public Component, public Singleton<EventManager>, public HintsStartUp, private IMessageHandle {
public:
    // Acts once in a run of the game, when the save has been loaded.
    void InitiateGameEvent() override;
    void RegisterGameEvent();
    void UnRegisterGameEvent();
    void LoadFromJson();
    void SaveToJson() const;

    const Hints& Catalogue() const { return registerEvents; }

private:
    void Awake() override;
    void Start() override;
    // A level of the first restaurant gets the idle hint when it starts.
    void Handle(const Message& message) override;

    Hints registerEvents;
    bool hasInit = false;
};

}  // namespace zestora
