/*
 * Checks how XML templates turn into nodes and components: expansion of theme tags, placement,
 * error messages and loading in a later frame. The fixture writes a theme into a temporary content
 * folder, and instantiate() stores each snippet there as a template of its own before building it.
 * Label and Page are small components whose schemas give the templates fields, an event and a
 * handler to bind to, so a test can read the outcome from their members.
 */
#include "engine/templates/Templates.h"

#include "base/Paths.h"
#include "engine/scene/Frame.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Label : Component {
    static void describe(Schema<Label> schema) {
        // These names are what the XML uses: `text` and `color` are attributes, and the event
        // "tap" is written on-tap.
        schema.field("text", &Label::text).field("color", &Label::color).event("tap", &Label::onTap);
    }

    std::string text;
    Color color;
    Signal<> onTap;
};
REGISTER_COMPONENT(Label);

struct Page : Component {
    static void describe(Schema<Page> schema) { schema.field("labels", &Page::labels).handler("pick", &Page::pick); }

    // Records how many references were bound by the time of onCreate, which shows that binding
    // comes before it.
    void onCreate() override { labelsAtCreation = labels.size(); }
    // Called from an attribute such as on-tap="pick(2)"; the sender comes from the engine and not
    // from the XML.
    void pick(int index, Node& sender) { picked = fmt::format("{} from {}", index, sender.name()); }

    std::vector<Ref<Label>> labels;
    size_t labelsAtCreation = 0;
    std::string picked;
};
REGISTER_COMPONENT(Page);

class TemplatesTest : public testing::Test {
protected:
    TemplatesTest() {
        setContentFolder(_content.path());
        // `label` stands for a node with a black Label. `row` takes two parameters, leaves its
        // second label out when `hint` is empty, and puts the children given to it where the slot
        // is.
        write("theme/theme", R"(<theme>
            <value name="accent">#FF871B</value>
            <style name="loud" color="@accent"/>
            <define name="label"><node with="Label" color="black"/></define>
            <define name="row" params="text; hint">
              <node><label name="title">{text}</label><label if="{hint}" name="hint"/><node name="end"><slot/></node></node>
            </define></theme>)");
    }
    // Runs before the members are destroyed, so the scene is shut down while the content folder
    // still exists.
    ~TemplatesTest() override { Frame::shutDown(); }

    void write(const std::string& path, std::string_view xml) {
        writeFile(_content.path() / "ui" / (path + ".xml"), xml);
    }

    static void nextFrame() {
        Frame::begin(1.0 / 60);
        Frame::update();
        Frame::end();
    }

    Node& instantiate(std::string_view xml) {
        // A new name for each snippet, Page0, Page1 and so on, keeps one from being taken for
        // another within a test.
        const std::string path = fmt::format("Page{}", _count++);
        write(path, xml);
        return Templates::instantiate(path);
    }

private:
    TemporaryFolder _content;
    int _count = 0;
};

TEST_F(TemplatesTest, ExpandsTagsStylesAndIncludesAndBindsToTheScript) {
    write("Cell", R"x(<label params="n" ref="labels" on-tap="pick({n})"/>)x");
    Node& root = instantiate(R"(<node script="Page">
        <row text="设置"><label ref="labels" style="loud"/></row>
        <include src="Cell" name="cell" n="2"/></node>)");
    const Page& page = root.require<Page>();

    EXPECT_EQ(root.at<Label>("row/title").text, "设置");
    EXPECT_FALSE(root.find("row/hint"));
    // The define says black and the style says @accent, so the style given at the use of a tag
    // wins over the define.
    EXPECT_EQ(root.at<Label>("row/end/label").color, Color::rgb(0xFF871B));
    // One label came through the slot of the row and one from the included Cell, both already
    // bound at creation.
    EXPECT_EQ(page.labelsAtCreation, 2u);
    // References are listed in document order, so index 1 is the Cell's label; its {n} became 2
    // through the include.
    page.labels[1]->onTap.emit();
    EXPECT_EQ(page.picked, "2 from cell");
}

TEST_F(TemplatesTest, PlacesByEdgesAndAnchors) {
    // Rectangles are measured from the lower left of a 750 by 1000 parent. In the first case, top
    // 10 puts the upper edge at 1000 - 10 = 990, height 80 the lower at 910, and right 30 ends the
    // width at 720. In the fourth, a height overrides the stretch of "fill".
    const std::pair<std::string_view, Rect> cases[] = {
        {R"(left="30" right="30" top="10" height="80")", {{30, 910}, {720, 990}}},
        {R"(anchor="bottom-right" size="50 20" x="-5")", {{695, 0}, {745, 20}}},
        {R"(anchor="fill" top="88")", {{0, 0}, {750, 912}}},
        {R"(anchor="fill" top="88" height="12")", {{0, 900}, {750, 912}}},
        {R"(anchor="top fill-x" margin="0 30" pivot="0 1")", {{30, 900}, {720, 1000}}},
        {R"(right="10" size="40" pivot="0.5")", {{700, 480}, {740, 520}}},
    };
    for (const auto& [attributes, expected] : cases) {
        Node& root = instantiate(fmt::format(R"(<node size="750 1000" pivot="0"><node {}/></node>)", attributes));
        EXPECT_EQ(root.child(0).worldRect(), expected) << attributes;
    }
}

TEST_F(TemplatesTest, AMistakeIsNamedWithItsLine) {
    // Pairs a faulty element with a piece of text that the message must contain; "rror" matches
    // "Error" and "error" alike.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<lable/>", "lable"},
        {R"(<label colour="red"/>)", "colour"},
        {R"(<label color="@acent"/>)", "acent"},
        {R"(<label width="wide"/>)", "wide"},
        {R"(<label on-tap="nothing"/>)", "nothing"},
        {R"(<node ref="labels"/>)", "Label"},
        {"<label </node>", "rror"},
        {R"(<style name="round" style="plain"/><style name="plain" style="round"/><label style="round"/>)",
         "based on itself"},
    };
    for (const auto& [element, name] : cases) {
        const std::string xml = fmt::format("<node script=\"Page\">\n{}</node>", element);
        EXPECT_THAT([&] { instantiate(xml); },
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr(".xml:2"), testing::HasSubstr(std::string(name)))));
    }
}

TEST_F(TemplatesTest, AnAsynchronousLoadCompletesInALaterFrameUnlessItsOwnerIsGone) {
    write("Loaded", R"(<node><label name="title">装好了</label></node>)");
    Node& owner = Node::create("Owner");
    Label& label = owner.addComponent<Label>();
    std::vector<std::string> loaded;
    Templates::loadAsync("Loaded", label.bind([&](Node& node) { loaded.push_back(node.at<Label>("title").text); }));
    // Nothing may be delivered within the call itself, even though the file is already there.
    EXPECT_TRUE(loaded.empty());
    nextFrame();
    EXPECT_EQ(loaded, std::vector<std::string>{"装好了"});

    // Under a parent that goes first, or for an owner that does, nothing is built.
    Node& parent = Node::create("Parent");
    Templates::loadAsync("Loaded", label.bind([&](Node& node) { loaded.push_back(node.path()); }), &parent);
    parent.destroy();
    Templates::loadAsync("Loaded", label.bind([&](Node& node) { loaded.push_back(node.path()); }));
    owner.destroy();
    // Counted after both are destroyed. The frame may still take nodes away, so the check is for
    // no growth and not for equality.
    const int64_t nodes = Node::liveCount();
    nextFrame();
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_LE(Node::liveCount(), nodes);
}

} // namespace
} // namespace engine
