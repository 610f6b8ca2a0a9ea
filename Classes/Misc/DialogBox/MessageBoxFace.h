#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The engine's message boxes in the frame of the game's dialogs: a notice on parchment, an error on the dark panel.
class cMessageBoxFace : public cLayoutScreen<cMessageBoxFace>
{
public:
    static constexpr auto CLASS_NAME = "cMessageBoxFace";

    /// From now on the engine draws its boxes so, whenever the game's texts are read and its files can be.
    static void Install();

private:
    static engine::Node* Make(const std::string& title, const std::string& text, bool isError);

    void Bind(cLayoutBinder& layout) override;
    bool Fill(const std::string& title, const std::string& text);

    std::shared_ptr<engine::Node> _Ornament;
    std::shared_ptr<engine::Node> _Title;
    std::shared_ptr<engine::Label> _TitleLabel;
    std::shared_ptr<engine::Label> _TextLabel;
};

using cMessageBoxFaceLoader = cLayoutLoader<cMessageBoxFace>;
