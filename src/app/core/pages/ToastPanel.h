// The toast: a short text that goes by itself, or a spinner that blocks the screen. Its arguments are [mode, text].
#pragma once

#include "app/core/pages/Alerts.h"
#include "app/core/pages/BasePanel.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Text.h"
#include "engine/tween/Tween.h"

namespace app {

class ToastPanel : public BasePanel {
public:
    static constexpr int textMode = 0;
    static constexpr int spinnerMode = 1;

    static void describe(engine::Schema<ToastPanel> schema);
    static void ShowToast(std::string str, const engine::Ref<engine::Node>& parentObj = {}) {
        showToast(std::move(str), parentObj);
    }

    void onCreate() override;
    void onEnable() override;
    void onStart() override { layOut(); }
    void onDisable() override;

private:
    void layOut();
    void layOutSpinner(const std::string& text);
    void layOutText(const std::string& text);
    void onBackgroundTap();
    void close();

    engine::Ref<engine::Node> toastBg;
    engine::Ref<engine::Node> objBg;
    engine::Ref<engine::Node> loadingImg;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween _tweener;
    int clickCount = 0;
};

} // namespace app
