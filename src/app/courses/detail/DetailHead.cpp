/*
 * Fills the head of a page from one record and carries out its two actions, opening the
 * publisher's page and sharing. show keeps the record, and the tap handlers read their ids and
 * share texts from it later, so they depend on show having run. One flag, _isCollection, chooses
 * both the count that is displayed and the type reported for a share. ScoreHead builds on show and
 * addTo.
 */
#include "app/courses/detail/DetailHead.h"

#include "app/catalogue/Links.h"
#include "app/core/util/UtilTools.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

void DetailHead::describe(Schema<DetailHead> schema) {
    schema.field("isCollection", &DetailHead::_isCollection)
        .field("covers", &DetailHead::_covers)
        .field("avatar", &DetailHead::_avatar)
        .field("title", &DetailHead::_title)
        .field("publisher", &DetailHead::_publisher)
        .field("description", &DetailHead::_description)
        .field("playCount", &DetailHead::_playCount)
        .field("shareCount", &DetailHead::_shareCount)
        .handler("openPublisher", &DetailHead::openPublisher)
        .handler("share", &DetailHead::share);
}
REGISTER_COMPONENT(DetailHead);

void DetailHead::show(const Json& record) {
    _record = record;
    node().at("Details").setActive(true);
    // The same picture goes into each of the cover images.
    for (const Ref<Image>& cover : _covers)
        ImageLoader::Instance().LoadImage(record["cover"].asText(), cover);
    ImageLoader::Instance().LoadImage(record["pusher_avatar"].asText(), _avatar);

    const std::string publisher = record["pusher_name"].asText();
    _title->setText(record["name"].asText());
    _publisher->setText(publisher.empty() ? "佚名" : publisher);
    _description->setText(record["desc"].asText());
    // A collection keeps its plays in play_count, a score in hot.
    _playCount->setText(UtilTools::convertPlayCount(record[_isCollection ? "play_count" : "hot"].asInt()));
    // Set as the record's own text and not passed through convertPlayCount, because addTo reads
    // the number back from this label.
    _shareCount->setText(record["share_count"].asText());
}

void DetailHead::addTo(Text& count, int change) {
    // "12" with a change of 1 becomes "13". The sum is made in 64 bits, so that adding to the
    // largest int cannot overflow.
    count.setText(toText(int64_t{parseInt(count.text()).value_or(0)} + change));
}

void DetailHead::openPublisher() {
    if (!_record["pusher_id"].asText().empty())
        openUserPage(_record["pusher_id"].asInt());
}

// The host never says how a share ended, so it is counted at once.
void DetailHead::share() {
    NativeBridgeHelper::ShareUrl(_record["share_url"].asText(), _record["share_title"].asText(),
                                 NativeBridgeHelper::SSDKPlatformType::SSDKPlatformSubTypeWechatSession);
    SendShareCount();
}

void DetailHead::SendShareCount() {
    const StringMap query{{"type", _isCollection ? "1" : "0"}, {"id", _record["_id"].asText()}};
    // The label goes up only once the server has accepted the share; _record keeps its old count.
    APIRequest::Create(kAPIPianoUrl)->Send(Get, "kp/score_collection_share", query, bind([this](const APIReply& reply) {
                                               if (reply.ok())
                                                   addTo(*_shareCount, 1);
                                           }));
}

} // namespace app
