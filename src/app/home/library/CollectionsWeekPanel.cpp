// The collections that come out each week, month by month.
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRecord.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/home/library/WeekDates.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace app {

// A list of months stands with a set of week items. One request brings the months together with
// their weeks, so choosing a month only refills the items from dataArr. preIndex is the chosen
// month: initWeekItem() changes it, and OnInitializeItem() reads it to mark the cell.
class CollectionsWeekPanel : public SlidingPage {
public:
    static void describe(Schema<CollectionsWeekPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("monthWarpContent", &CollectionsWeekPanel::monthWarpContent)
            .field("weekContainer", &CollectionsWeekPanel::weekContainer)
            .field("emptyPanel", &CollectionsWeekPanel::emptyPanel)
            .handler("styleWeek", &CollectionsWeekPanel::styleWeek);
    }

private:
    void onStart() override {
        // The month list fills its cells through this, so it is set before a reply can lead to
        // Init().
        monthWarpContent->onInitializeItem = bind(&CollectionsWeekPanel::OnInitializeItem);
        // The empty panel doubles as the retry, for a failure and for an empty answer alike.
        ClickListener::Get(emptyPanel, 2).onClick = bind(&CollectionsWeekPanel::SendRequest);
        SendRequest();
    }

    void SendRequest() {
        const ApplicationData& data = ApplicationData::Instance();
        const StringMap parameters{{"page", "0"},
                                   {"size", "240"},
                                   {"in_review", data.inReviewParameter()},
                                   {"instrument", toText(data.instrumentTypeInt())},
                                   {"category", "new"}};
        APIRequest::Create(kAPIPianoUrl)
            ->Send(Get, "kp/kp_week_collection", parameters,
                   behindSpinner("正在加载", bind(&CollectionsWeekPanel::onReply)));
    }

    void onReply(const APIReply& reply) {
        // Only a request that did not get through brings this message. A reply that came but is
        // not ok() shows in the panel's "Failed" part alone.
        if (!reply.isSuccess)
            showToast("网络错误");
        // After a failure an empty Json stands in for the data, so the month list is set up with
        // no cells.
        dataArr = reply.ok() ? reply.data() : Json();
        emptyPanel->setActive(dataArr.empty());
        // A reply that did not come is no empty list.
        emptyPanel->at("Empty").setActive(reply.ok());
        emptyPanel->at("Failed").setActive(!reply.ok());
        // dataArr is replaced before this, because the cells read their month from it.
        monthWarpContent->Init(dataArr.size());
        if (!dataArr.empty())
            initWeekItem(0);
    }

    // Each property is set for the chosen and the unchosen case, so a cell that is given another
    // index carries nothing over.
    void OnInitializeItem(Node& cell, int index) {
        const MonthLabel label = monthLabel(dataArr[index]["time_month"].asText());
        const bool isChosen = index == preIndex;
        Text& text = cell.at<Text>("Label");
        text.setText(label.text);
        text.setBold(isChosen);
        text.setColor(Templates::color(isChosen ? "ink" : "ink-soft"));
        cell.at("Chosen").setActive(isChosen);
        // A label without a month number hides the picture and loads nothing; month 3 loads
        // home/months/3.
        cell.at("Image").setActive(label.month.has_value());
        if (label.month)
            cell.at<Image>("Image").setSprite(Sprite::load("home/months/" + toText(*label.month)));
        cell.require<Button>().onClick.set(bind([this, index] { initWeekItem(index); }));
    }

    void initWeekItem(int monthIndex) {
        // Stores the new month and compares the old one in a single step. With 0 chosen, a tap on
        // 2 stores 2, gets 0 back and goes on; a second tap on 2 gets 2 back and stops. The
        // initial -1 lets month 0 through the first time.
        if (std::exchange(preIndex, monthIndex) == monthIndex)
            return;
        // Marks the month cells anew, so it has to follow the change of preIndex.
        monthWarpContent->refreshForIndex(0);

        const Json weeks = dataArr[monthIndex]["data"];
        // Items and weeks are matched by place. With 5 items and 3 weeks, items 3 and 4 get a
        // missing entry and are hidden.
        for (Node* item : weekContainer->children()) {
            const ScoreRecord week{weeks[item->siblingIndex()]};
            // The choice made in the former month does not carry over to this one.
            item->require<Toggle>().setIsOn(false);
            item->setActive(!week.json.isMissing());
            item->at<Text>("Title").setText(weekLabel(week.name()));
            item->at<Text>("Count").setText(week.json["score_count"].asText() + "首");
            // The id is copied into the handler, as week ends with this turn of the loop.
            // Assigning replaces the handler of the former month.
            ClickListener::Get(*item, 2).onClick = [id = week.id()](Node&) {
                slideIn(UIName::CollectionsDetailPanel, {id});
            };
        }
    }

    // Both states are written out in full, so switching an item off undoes all that switching it
    // on did: white and bold go back to ink and plain, the picture to grey.
    void styleWeek(bool isOn, Node& item) {
        for (const char* label : {"Title", "Count"}) {
            item.at<Text>(label).setColor(isOn ? Color::white() : Templates::color("ink"));
            item.at<Text>(label).setBold(isOn);
        }
        item.at<Image>("Image").setColor(isOn ? Color::white() : Color::rgb(0xDBDBDB));
    }

    Ref<UIWarpContent> monthWarpContent;
    Ref<Node> weekContainer, emptyPanel;
    Json dataArr;
    int preIndex = -1;
};
REGISTER_COMPONENT(CollectionsWeekPanel);

} // namespace app
