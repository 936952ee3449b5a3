// The controller of a tutorial scene. It plays the scene's scripts on the real kitchen, and then starts the level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "tutorials/lessons/TutorialSceneData.h"
#include "tutorials/overlay/TutorialRunner.h"

namespace zestora {

class CustomerController;

class Lesson : public Component {
public:
    // The kitchen of that tutorial scene with its customers and its lesson. A faulty file is logged and builds nothing.
    static void BuildScene(Node& root, const std::string& sceneName);

    explicit Lesson(TutorialSceneData sceneData) : scene(std::move(sceneData)) {}

    // For the scripts.
    void CallSecondCustomer();
    void AllowTaps(std::string_view role, bool allowed);

private:
    void Awake() override;
    void Start() override;
    void Play(std::size_t scriptIndex);
    TutorialStep Stage(const LessonStep& step);
    double SecondsOf(const LessonWait& wait) const;
    void Perform(const LessonStep& step);
    void HandLevelBack();
    const std::string& PieceName(std::string_view role) const { return scene.pieces.find(role)->second; }

    // LessonAdvice.cpp
    Advice AdviceFor(const LessonStep& step) const;

    const TutorialSceneData scene;
    std::vector<CustomerController*> customers;
    double startTime = 0;  // when the lesson last started a machine
};

}  // namespace zestora
