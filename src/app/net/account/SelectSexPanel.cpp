// A picking wheel for "男" and "女". Takes the current value and a callback for the chosen one.
#include "app/core/pages/BasePanel.h"
#include "app/core/pages/PanelManager.h"
#include "engine/graphics/Text.h"
#include "engine/ui/PickerWheel.h"

using namespace engine;

namespace app {

class SelectSexPanel : public BasePanel {
public:
    static void describe(Schema<SelectSexPanel> schema) {
        schema.field("wheel", &SelectSexPanel::sexVerticalScrollerMove)
            .handler("confirm", &SelectSexPanel::confirm)
            .handler("close", &SelectSexPanel::close);
    }

private:
    void onStart() override { sexVerticalScrollerMove->snapTo(parameter[0].asText() == "男" ? 0 : 1); }

    // On a desktop the arrows turn the wheel and Enter answers as OK does.
    void update() override {
        if (takeKey(*this, Key::Escape))
            close();
        else if (takeKey(*this, Key::Enter))
            confirm();
        else if (takeKey(*this, Key::Up))
            sexVerticalScrollerMove->snapTo(sexVerticalScrollerMove->index() - 1);
        else if (takeKey(*this, Key::Down))
            sexVerticalScrollerMove->snapTo(sexVerticalScrollerMove->index() + 1);
    }

    void confirm() {
        const Node& row = sexVerticalScrollerMove->content->child(sexVerticalScrollerMove->index());
        const std::string chosen = row.require<Text>().text();
        close();
        parameter[1].as<Callback<void(std::string)>>()(chosen);
    }

    void close() { PanelManager::Instance().closePage(node()); }

    Ref<PickerWheel> sexVerticalScrollerMove;
};
REGISTER_COMPONENT(SelectSexPanel);

} // namespace app
