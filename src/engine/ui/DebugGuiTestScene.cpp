// The developer scene "DebugGuiTest", which nothing in the app opens: a count that a button raises and a greeting
// that follows a text field, drawn by the debug overlay over a plain page.
#include "engine/ui/DebugGui.h"

#include "engine/scene/Schema.h"

namespace engine {
namespace {

class DebugGuiTest : public DebugGui {
public:
    static void describe(Schema<DebugGuiTest>) {}

    void onGui() override {
        label({30, 120, 400, 56}, fmt::format("Count {}", _count));
        if (button({30, 190, 240, 72}, "Count up"))
            ++_count;
        if (button({290, 190, 200, 72}, "Reset"))
            _count = 0;
        label({30, 290, 400, 56}, "Name");
        textField({30, 350, 480, 72}, _name);
        setFontSize(32);
        label({30, 450, 600, 64}, _name.empty() ? "Hello" : fmt::format("Hello, {}", _name));
    }

private:
    int _count = 0;
    std::string _name;
};
REGISTER_COMPONENT(DebugGuiTest);

} // namespace
} // namespace engine
