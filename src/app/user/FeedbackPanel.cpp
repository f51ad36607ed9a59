// Sends a complaint or suggestion, with a report on the device.
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <utility>

using namespace engine;

namespace app {
namespace {

std::string deviceReport() {
    const auto state = [](bool isOn) { return isOn ? "开启" : "关闭"; };
    return fmt::format("\n UID:{}|设备型号:{}|系统版本:{}|应用版本:{}|录音权限:{}|移动网络:{}",
                       UserHelper::Instance().UID(), NativeBridgeHelper::getDeviceModel(),
                       NativeBridgeHelper::getSystemVersion(), NativeBridgeHelper::getAppVersion(),
                       state(NativeBridgeHelper::getRecordPermisson()), state(NativeBridgeHelper::isMobileNet()));
}

} // namespace

class FeedbackPanel : public SlidingPage {
public:
    static void describe(Schema<FeedbackPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("toggleArr", &FeedbackPanel::toggleArr)
            .field("contentInput", &FeedbackPanel::contentInput)
            .field("submitButton", &FeedbackPanel::submitButton)
            .field("driveText", &FeedbackPanel::driveText)
            .handler("onChanged", &FeedbackPanel::onChanged)
            .handler("submit", &FeedbackPanel::submit);
    }

private:
    void onStart() override {
        driveText->setText(fmt::format("用户ID:{}        设备型号:{}", UserHelper::Instance().UID(),
                                       NativeBridgeHelper::getDeviceModel()));
    }

    // The last toggle only says that the text is the feedback; it names no type.
    std::string title() const {
        std::vector<std::string> labels;
        for (const Ref<Toggle>& toggle : toggleArr)
            if (toggle->isOn() && toggle != toggleArr.back())
                labels.push_back(toggle->node().at<Text>("Text").text());
        return join(labels, ",");
    }

    void onChanged() {
        for (const Ref<Toggle>& toggle : toggleArr)
            toggle->node().at<Text>("Text").setColor(Color::rgb(toggle->isOn() ? 0xFFFFFF : 0x666666));
        submitButton->setInteractable(!title().empty() || !contentInput->text().empty());
    }

    void submit() {
        const std::string content = isBlank(contentInput->text()) ? "" : trim(contentInput->text());
        if (content.empty() && title().empty())
            return showToast("请选择反馈类型或输入反馈意见");
        if (content.empty() && title() == "其他")
            return showToast("请输入反馈意见");
        showSpinner("正在加载");
        // The spinner can be tapped away; a second tap would send the same feedback twice.
        if (std::exchange(_isSending, true))
            return;
        // Not bound to the page: the answer is worth a toast after the page has been left.
        APIRequest::Create()->Send(Post, "complaint",
                                   {{"title", title()}, {"content", content}, {"device_info", deviceReport()}},
                                   [page = Ref(this)](const APIReply& reply) {
                                       if (page)
                                           page->_isSending = false;
                                       showToast(reply.ok() ? "反馈成功！" : reply.problem());
                                   });
    }

    std::vector<Ref<Toggle>> toggleArr;
    Ref<InputField> contentInput;
    Ref<Button> submitButton;
    Ref<Text> driveText;
    bool _isSending = false; ///< Feedback has been sent and not answered yet.
};
REGISTER_COMPONENT(FeedbackPanel);

} // namespace app
