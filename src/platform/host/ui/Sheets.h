// The screens that a phone shows on the app's behalf. Each answers with a message to the bridge.
#pragma once

#include "base/Files.h"
#include "engine/ui/PointerHandlers.h"

namespace platform::host {

struct LoginService {
    std::string platform; ///< As the server knows it.
    std::string name;
    std::string icon;
    std::string color;
};

/// Answers "OnThridLoginCallback", with an identity that is made up once for this data folder.
void askForConsent(LoginService service);
/// Answers "onPictureUrl", unless the user cancels.
void pickPicture(const base::Path& album);
/// Answers "onImagePicked", unless the user cancels.
void cropPicture(const base::Path& file);

/// A sheet holds the focus, so that the back key closes it before any page below sees that key.
class Sheet : public engine::Component, public engine::SelectHandler {
public:
    static void describe(engine::Schema<Sheet> schema) { schema.handler("cancel", &Sheet::cancel); }

    void onEnable() override;
    void whileFocused() override;

protected:
    virtual void cancel() { node().destroy(); }
};

} // namespace platform::host
