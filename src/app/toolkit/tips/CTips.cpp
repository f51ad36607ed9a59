#include "app/toolkit/tips/CTips.h"

#include "app/toolkit/log/Log.h"

namespace app::CoreUtils {

namespace {

std::unique_ptr<CTips>& single() {
    static std::unique_ptr<CTips> tips;
    return tips;
}

} // namespace

void CTips::S_Init(std::shared_ptr<I_Tips> o_Tips) {
    if (!single())
        single() = std::make_unique<CTips>();
    single()->o_Tips = std::move(o_Tips);
}

CTips* CTips::instance() {
    return single().get();
}

I_Tips* CTips::installed() const {
    if (!o_Tips)
        Log::E(tag, "错误.C_Tips未初始化.______");
    return o_Tips.get();
}

void CTips::S_TipsView(const std::string& title, const std::string& content, engine::Action endEvent) {
    if (I_Tips* tips = installed())
        tips->S_TipsView(title, content, std::move(endEvent));
}

void CTips::S_TipsView2(const std::string& title, const std::string& content, engine::Callback<void(bool)> endEvent) {
    if (I_Tips* tips = installed())
        tips->S_TipsView2(title, content, std::move(endEvent));
}

void CTips::S_Toast(const std::string& content) {
    if (I_Tips* tips = installed())
        tips->S_Toast(content);
}

void CTips::S_TipsWaitOpen(const std::string& title) {
    if (I_Tips* tips = installed())
        tips->S_TipsWaitOpen(title);
}

void CTips::S_TipsWaitClose() {
    if (I_Tips* tips = installed())
        tips->S_TipsWaitClose();
}

} // namespace app::CoreUtils
