/*
 * Fills one row of a ranking from a server entry: the place, the player, the measured value and
 * the kind of work. The measure chooses between likes and score, and so also whether the liked
 * mark can appear. asOwnEntry gives an entry of the same shape, which can be drawn in the same
 * way.
 */
#include "app/courses/detail/RankingRow.h"

#include "app/catalogue/Links.h"
#include "app/core/util/UtilTools.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/records/PreviewedWork.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {
namespace {

constexpr int medalCount = 3;
constexpr int highestLevel = 6;

std::string valueText(const Json& entry, RankedBy measure) {
    // A value below 1 leaves the label empty instead of showing a zero with its unit.
    if (measure == RankedBy::Likes) {
        const int likes = entry["like"].asInt();
        return likes < 1 ? "" : UtilTools::convertPlayCount(likes) + "<size=24>赞</size>";
    }
    const int score = entry["score"].asInt();
    return score < 1 ? "" : toText(score) + "<size=24>分</size>";
}

void showPlace(Node& row, int place) {
    // Place 2 hides the number and loads detail_rank2; place 4 shows "4" and no medal.
    const bool hasMedal = place >= 1 && place <= medalCount;
    row.at<Text>("Count").setText(hasMedal ? "" : toText(place));
    Image& medal = row.at<Image>("Count/Image");
    medal.node().setActive(hasMedal);
    if (hasMedal)
        medal.setSprite(Sprite::load("UI/Home/Detail/detail_rank" + toText(place)));
}

void showPlayer(Node& row, const Json& entry) {
    ImageLoader::Instance().LoadImage(entry["avatar"].asText(), row.at<Image>("Icon"));
    row.at<Text>("Name").setText(entry["nickname"].asText());
    // Levels are held between 1 and 6 for display: 0 reads Lv1 and 9 reads Lv6.
    row.at<Text>("Name/Badge/Text").setText("Lv" + toText(std::clamp(entry["user_level"].asInt(), 1, highestLevel)));
    // The handler copies the uid, so it does not depend on the entry after this call.
    ClickListener::Get(row.at("UserBtn"), 2).onClick = [uid = entry["uid"].asInt()](Node&) { openUserPage(uid); };
}

} // namespace

void showRankingEntry(Node& row, const Json& entry, int place, RankedBy measure) {
    showPlace(row, place);
    showPlayer(row, entry);
    row.at<Text>("Panel/Level").setText(entry["score_level"].asText());
    row.at<Text>("Panel/Score").setText(valueText(entry, measure));
    // Switched both on and off, so a row that is filled again keeps no mark from its previous
    // entry.
    row.at("Panel/Liked").setActive(measure == RankedBy::Likes && entry["is_like"].asInt() == 1);

    const bool isAudio = entry["file_type"].asInt() == PreviewedWork::audioFileType;
    row.at("Panel/Work").setActive(hasWork(entry));
    row.at<Image>("Panel/Work/Image").setSprite(Sprite::load(isAudio ? "icon:headset" : "icon:videocam"));
}

Json asOwnEntry(const Json& entry) {
    // Works on a clone, which leaves the caller's entry as it was; score, likes and work stay the
    // server's. The user's data must be loaded by now, as the level is read through myUserData.
    const UserHelper& user = UserHelper::Instance();
    return entry.clone()
        .set("uid", user.uid())
        .set("nickname", user.getUserName())
        .set("avatar", user.getUserAvatar())
        .set("user_level", user.myUserData->level);
}

} // namespace app
