/*
 * Opens and closes the alert pages by packing texts, modes and callbacks into argument lists.
 * Those pages read the lists by position, so the order here must match theirs. Toasts and spinners
 * share one page name and differ only in the mode at index 0, which is why `hideToast` ends either
 * kind.
 */
#include "app/core/pages/Alerts.h"

#include "app/core/pages/PanelManager.h"
#include "app/core/pages/ToastPanel.h"

using namespace engine;

namespace app {

void showToast(std::string text, const Ref<Node>& parent) {
    PanelManager::Instance().ShowPanle(UIName::ToastPanel, parent, {ToastPanel::textMode, std::move(text)});
}

void showSpinner(std::string text, const Ref<Node>& parent) {
    PanelManager::Instance().ShowPanle(UIName::ToastPanel, parent, {ToastPanel::spinnerMode, std::move(text)});
}

void hideToast() {
    PanelManager::Instance().ClosePanel(UIName::ToastPanel);
}

void showNotAvailableToast() {
    showToast("该功能暂未开放");
}

void showNoRoomToast() {
    showToast("存储空间不足，保存失败");
}

void showDialog(std::string title, std::string content, std::string okText, DialogCallback callback) {
    PanelManager::Instance().ShowPanle(UIName::DialogPanel, {}, {title, content, okText, callback});
}

void showDialog(std::string title, std::string content, std::string cancelText, std::string okText,
                DialogCallback callback, int backButton) {
    // Six arguments, against four in the one-button form, are what makes the dialog show its
    // cancel button.
    PanelManager::Instance().ShowPanle(UIName::DialogPanel, {},
                                       {title, content, cancelText, okText, callback, backButton});
}

void Tipsmanager::ShowTips(TipType type, const Ref<Node>& parent, std::string content) {
    if (type == TipType::none)
        showToast(std::move(content), parent);
    else if (type == TipType::wait)
        showSpinner(std::move(content), parent);
}

} // namespace app
