#pragma once

#include "Classes/Console/ConsoleBase.h"

class cAnimator;

/// The console page that loads a figure from a typed folder and plays its animations.
class cAnimationTest : public cConsoleBase
{
public:
    static std::shared_ptr<cAnimationTest> create();

    cAnimationTest();

    QVLib::cBasicString GetName() const override { return "Animation"; }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Canvas& canvas) override;

private:
    void SetUpInputField();
    void SetUpMenu();
    std::shared_ptr<cInputTextField> AddRightField(const std::string& placeholder, float y);

    void Load();
    void SetFrameRate();
    void Play(const QVLib::cBasicString& animation);

    std::shared_ptr<cInputTextField> _PathField;
    std::shared_ptr<cInputTextField> _SkillField;
    std::shared_ptr<cInputTextField> _FrameRateField;
    std::shared_ptr<engine::ColorLayer> _Display;
    std::shared_ptr<cAnimator> _Character;
    /// Put back on leaving, so that a changed rate lasts only while the page shows.
    float _SavedFrameInterval;
};
