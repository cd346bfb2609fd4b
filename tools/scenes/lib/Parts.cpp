/*
 * Turns the part names written in the scene table into the functions that build them. A part can
 * be listed in a scene only once it has a line here, beside its declaration in Parts.h and its
 * definition in one of the part files.
 */
#include "Parts.h"

namespace scenes {

const std::map<std::string, Part>& Parts() {
    // Built at the first call and shared by later ones. The map sorts by name, so going through it
    // does not give the order of building, which is the scene table's to set.
    static const std::map<std::string, Part> parts{
        {"camera", part::Camera},
        {"background", part::Background},
        {"input", part::Input},
        {"economy", part::Economy},
        {"panels", part::Panels},
        {"character", part::Character},
        {"itemPanels", part::ItemPanels},
        {"gameLoop", part::GameLoop},
        {"kindMenu", part::KindMenu},
        {"mainPanel", part::MainPanel},
        {"levelCompleted", part::LevelCompleted},
        {"screenshotKey", part::ScreenshotKey},
        {"wallet", part::Wallet},
        {"coinCounter", part::CoinCounter},
        {"rewardedVideo", part::RewardedVideo},
        {"bonusTargets", part::BonusTargets},
        {"parentalGate", part::ParentalGate},
        {"parentsCorner", part::ParentsCorner},
        {"parentsButton", part::ParentsButton},
        {"fingerHints", part::FingerHints},
        {"pannedPicture", part::PannedPicture},
        {"cameraDrift", part::CameraDrift},
        {"backgrounds", part::Backgrounds},
        {"palette", part::Palette},
        {"keepsakeMenu", part::KeepsakeMenu},
        {"lookbook", part::Lookbook},
        {"gallery", part::Gallery},
        {"mapCharacters", part::MapCharacters},
        {"mapButtons", part::MapButtons},
        {"backgroundsPanel", part::BackgroundsPanel},
        {"loadingPanel", part::LoadingPanel},
        {"mapController", part::MapController},
        {"mapGallery", part::MapGallery},
        {"mapParentsButton", part::MapParentsButton},
    };
    return parts;
}

}  // namespace scenes
