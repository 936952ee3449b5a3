/*
 * Makes the hint and walkthrough nodes under the managers and registers one scene for each
 * tutorial name. Each builder copies its name, so it does not depend on the loop variable.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "tutorials/hints/EventManager.h"
#include "tutorials/lessons/Lesson.h"
#include "tutorials/walkthroughs/Walkthroughs.h"

namespace zestora {

void WireTutorials(Node& managers) {
    managers.Make<EventManager>("EventManager");
    managers.Make<Walkthroughs>("Walkthroughs");
    for (const std::string& name : TutorialSceneNames()) {
        Scenes::Register(name, [name](Node& root) { Lesson::BuildScene(root, name); });
    }
}

}  // namespace zestora
