// The message bus: lets the level, the stations and the save announce things to listeners they do not know.
#pragma once

#include <map>
#include <vector>

#include "foundation/bus/Message.h"

namespace zestora {

class MessageManager : public Component, public Singleton<MessageManager> {
public:
    // Subscribing twice, or removing a listener that is not subscribed, changes nothing.
    void AddSubcriber(ZestoraMessageType type, IMessageHandle* handle);
    void RemoveSubcriber(ZestoraMessageType type, IMessageHandle* handle);
    void RemoveSubcriber(IMessageHandle* handle);  // from every type

    // Delivers at once, to the latest subscriber first. A listener added meanwhile does not get this message, and
    // neither does one that was removed before its turn.
    void SendMessage(const Message& message);

private:
    bool IsSubscribed(ZestoraMessageType type, const IMessageHandle* handle);

    std::map<ZestoraMessageType, std::vector<IMessageHandle*>> subcribers;
};

inline void SendMessage(const Message& message) { MessageManager::Instance().SendMessage(message); }

}  // namespace zestora
