// The toolkit's way to prompt the user (dialogs, toasts, a waiting indicator) through whatever the host installs.
#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <string>

namespace app::CoreUtils {

class I_Tips {
public:
    virtual ~I_Tips() = default;

    virtual void S_TipsView(const std::string& title, const std::string& content, engine::Action endEvent) = 0;
    /// What the flag tells, such as the user's choice, is the implementation's to say.
    virtual void S_TipsView2(const std::string& title, const std::string& content,
                             engine::Callback<void(bool)> endEvent) = 0;
    virtual void S_Toast(const std::string& content) = 0;
    virtual void S_TipsWaitOpen(const std::string& title) = 0;
    virtual void S_TipsWaitClose() = 0;
};

/// Hands each prompt on unchanged; with nothing installed it logs an error and shows nothing.
class CTips : public I_Tips {
public:
    static constexpr const char* tag = "C_Tips";

    /// A later call replaces the implementation.
    static void S_Init(std::shared_ptr<I_Tips> o_Tips);
    /// Made by the first `S_Init`; null before.
    static CTips* instance();

    void S_TipsView(const std::string& title, const std::string& content, engine::Action endEvent = {}) override;
    void S_TipsView2(const std::string& title, const std::string& content,
                     engine::Callback<void(bool)> endEvent) override;
    void S_Toast(const std::string& content) override;
    void S_TipsWaitOpen(const std::string& title) override;
    void S_TipsWaitClose() override;

    std::shared_ptr<I_Tips> o_Tips;

private:
    /// The implementation, or null after an error line.
    I_Tips* installed() const;
};

} // namespace app::CoreUtils
