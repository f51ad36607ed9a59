// One-line ways to show a toast, a spinner or a dialog.
#pragma once

#include "app/core/Singleton.h"

namespace app {

/// A text that goes by itself after 1.5 s. Toasts and spinners replace each other.
void showToast(std::string text, const engine::Ref<engine::Node>& parent = {});
/// Blocks the screen until `hideToast`, or three quick taps. Without a text it says "正在加载...".
void showSpinner(std::string text = {}, const engine::Ref<engine::Node>& parent = {});
void hideToast();
/// For a page or scene that this build lacks.
void showNotAvailableToast();
/// For a save that failed because the disk is full.
void showNoRoomToast();

/// Gets 0 for the left button and 1 for the right or only one, once the dialog has closed.
using DialogCallback = engine::Callback<void(int button)>;

/// Back closes it with no answer.
void showDialog(std::string title, std::string content, std::string okText, DialogCallback callback = {});
/// Back answers `backButton`: the one that changes nothing, unless Back itself asked the question (as leaving a page
/// with changes does) and a second Back must be able to go on.
void showDialog(std::string title, std::string content, std::string cancelText, std::string okText,
                DialogCallback callback, int backButton);

enum class TipType {
    none,
    succeed,
    warning,
    update,
    teacher,
    wait,
    QA,
    QAOverplus,
    logoAnimation = 10,
    messageBox,
    messageBoxWithData
};

class Tipsmanager : public Singleton<Tipsmanager> {
public:
    /// `none` is a text toast and `wait` the spinner; the other types show nothing.
    void ShowTips(TipType type, const engine::Ref<engine::Node>& parent, std::string content);
    void HideTips() { hideToast(); }
};

} // namespace app
