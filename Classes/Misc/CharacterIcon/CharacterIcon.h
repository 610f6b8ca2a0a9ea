#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"

namespace engine
{
class Sprite;
}
class cBattleCharacter;
class cBattleScheduler;
class cCharacter;
class cClassData;
class cStrokeLabel;

/// The small square picture of one character with its badges, placed by its centre. It is set up once.
class cCharacterIcon : public cLayoutScreen<cCharacterIcon>
{
public:
    static constexpr auto CLASS_NAME = "cCharacterIcon";

    using Callback = std::function<void()>;

    ~cCharacterIcon() override;

    void SetUp(const std::shared_ptr<const cCharacter>& character);
    void SetUp(const std::shared_ptr<const cBattleCharacter>& unit);

    /// Shows the marker of a battle unit's side.
    void SetIsShowTypeIcon(bool isShown);
    /// Shows the place in the turn order, counted from 0, as "1" to "7"; a later place shows nothing.
    void UpdateOrder(int order);

    /// A call while a fade of the same kind runs is ignored, its callback too.
    void FadeOut(Callback done, float seconds, const std::shared_ptr<cBattleScheduler>& scheduler);
    void FadeIn(Callback done, float seconds, const std::shared_ptr<cBattleScheduler>& scheduler);

    bool IsFadedOut = false;
    bool IsShowOrder = true;

private:
    /// A fade in progress: how many pictures are still at it, and what follows the last.
    struct sFade
    {
        int Counter = 0;
        Callback Done;
    };

    void Bind(cLayoutBinder& layout) override;

    bool AddPortraitAndBadges(const std::shared_ptr<const cClassData>& classData, eRank rank);
    bool AddPicture(const std::shared_ptr<engine::Layer>& slot, const std::shared_ptr<engine::Sprite>& picture);
    void FollowFavorite(const std::shared_ptr<const cCharacter>& character);

    void StartFade(sFade& fade, const engine::Action& action, void (cCharacterIcon::*onEnded)(),
                   const cBattleScheduler& scheduler);
    void OnFadeOutEnded();
    void OnFadeInEnded();
    void CountFadeEnd(sFade& fade, bool isFadedOut);

    std::shared_ptr<engine::Layer> _IconSlot;
    std::shared_ptr<engine::Layer> _RankSlot;
    std::shared_ptr<engine::Layer> _ClassSlot;
    std::shared_ptr<engine::Layer> _TypeSlot;
    std::shared_ptr<engine::Sprite> _FavoriteIcon;
    std::shared_ptr<engine::Layer> _MarkerSlot;
    std::shared_ptr<engine::Sprite> _MarkerBG;
    QVLib::cVector<std::shared_ptr<engine::Node>> _FadeList;
    sFade _FadeOut;
    sFade _FadeIn;
    std::shared_ptr<cStrokeLabel> _OrderLabel;
    Callback _CleanUp;
};

using cCharacterIconLoader = cLayoutLoader<cCharacterIcon>;
