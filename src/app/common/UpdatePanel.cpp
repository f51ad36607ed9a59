/*
 * Fills the dialog from ApplicationData once, at the start, and then reacts to its buttons and the
 * Back key. The force_update flag governs both ways of closing.
 */
#include "app/common/UpdatePanel.h"

#include "app/core/ApplicationData.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/HostServices.h"
#include "base/Text.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

void UpdatePanel::describe(Schema<UpdatePanel> schema) {
    schema.handler("onUpdateButton", &UpdatePanel::onUpdateButton)
        .handler("onCloseButton", &UpdatePanel::onCloseButton);
}
REGISTER_COMPONENT(UpdatePanel);

void UpdatePanel::onStart() {
    const ApplicationData& data = ApplicationData::Instance();
    // On other platforms the address stays empty.
    if (PlatformUtil::isAndroid())
        _downloadUrl = data.android_download_url;
    else if (PlatformUtil::isIOS())
        _downloadUrl = data.ios_download_url;

    Node& notice = node().at("dialog/Scroll View");
    // An empty description leaves the dialog's own text in place.
    if (!data.update_description.empty())
        notice.at<Text>("Viewport/Content/TipText").setText(escapeMarkup(data.update_description));
    node().at<Text>("dialog/Header/Version").setText(escapeMarkup(data.new_version_code));
    notice.at("CloseButton").setActive(!data.force_update);
}

void UpdatePanel::update() {
    // The flag is tested first, so during a forced update this panel does not take the Back key.
    if (!ApplicationData::Instance().force_update && takeBackKey(*this))
        onCloseButton();
}

void UpdatePanel::onUpdateButton() {
    // The panel stays open, so the notice is still there when the user returns.
    hostServices.openUrl(_downloadUrl);
}

void UpdatePanel::onCloseButton() {
    PanelManager::Instance().ClosePanel(UIName::UpdatePanel);
}

} // namespace app
