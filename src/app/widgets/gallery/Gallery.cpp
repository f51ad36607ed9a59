// The script of the developers' scene that shows every control: it fills them with samples and says what they report.
#include "app/core/scenes/AISceneManager.h"
#include "app/widgets/TabBar.h"
#include "app/widgets/bluetooth/BlueGuitarItem.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "app/widgets/clicks/ClickListener2.h"
#include "app/widgets/controls/ProgressBars.h"
#include "app/widgets/controls/StringButton.h"
#include "app/widgets/lists/PagedList.h"
#include "app/widgets/scrolling/Pagers.h"
#include "app/widgets/scrolling/ScrollDelete.h"

using namespace engine;

namespace app {
namespace {

// The order matters: the presets below pick the first two by index. The entries also differ in
// shape. The last four leave out the closing list of names, and "G" has four values in each list
// where the others have six.
const ChordNodeInfor sampleChords[] = {
    {"C", 1, {0, 1, 0, 2, 3, -1}, {0, 1, 0, 2, 3, 0}, {"E", "C", "G", "E", "C", ""}},
    {"F", 1, {1, 1, 2, 3, 3, 1}, {1, 1, 2, 4, 3, 1}, {"F", "C", "A", "F", "C", "F"}},
    {"B", 1, {7, 7, 8, 9, 9, 7}, {1, 1, 2, 4, 3, 1}},
    {"Dm", 1, {10, 10, 10, 12, 12, 10}, {1, 1, 1, 4, 3, 1}},
    {"Fmaj7", 1, {0, 1, 2, 3, 4, -1}, {0, 1, 2, 3, 4, 0}},
    {"G", 1, {2, 3, 2, 0}, {2, 3, 1, 0}},
};

} // namespace

// The nodes and controls come from the scene through the described fields. Filling them relies on
// there being at least one ring and five presets, since the code takes the first and last ring and
// the presets by position.
class Gallery : public Component {
public:
    static void describe(Schema<Gallery> schema) {
        schema.field("tabs", &Gallery::_tabs)
            .field("sections", &Gallery::_sections)
            .field("status", &Gallery::_status)
            .field("notes", &Gallery::_notes)
            .field("bar", &Gallery::_bar)
            .field("rings", &Gallery::_rings)
            .field("longPress", &Gallery::_longPress)
            .field("guitars", &Gallery::_guitars)
            .field("feed", &Gallery::_feed)
            .field("chords", &Gallery::_chords)
            .field("presets", &Gallery::_presets)
            .field("pagers", &Gallery::_pagers)
            .handler("close", &Gallery::close)
            .handler("report", &Gallery::report);
    }

    void onStart() override {
        std::vector<std::string> titles;
        for (const Ref<Node>& section : _sections)
            titles.push_back(section->name());
        // The section nodes' own names serve as tab titles, so tabs and sections share one order
        // and the index of a tab is that of its section.
        _tabs->InitTabbar(titles, bind(&Gallery::showSection));

        fillControls();
        fillFeed();
        fillChords();
        for (const Ref<SnappingPager>& pager : _pagers) {
            pager->Reset();
            pager->SetDragForce(50);
            pager->MoveToIndex(0);
            // Set after the first move to page 0. Pages count from zero, so page 0 is announced as
            // "第 1 页".
            pager->onCenter = bind([this](int page) { _status->setText(fmt::format("第 {} 页", page + 1)); });
        }
        // Comes last, when all sections have been filled, and leaves only the first one active.
        showSection(0);
    }

private:
    void close() { AISceneManager::Instance().BackScene(); }
    void report(std::string_view value, Node& sender) { _status->setText(fmt::format("{}: {}", sender.name(), value)); }

    // Sets every section at each call, so no record of the former one is needed. An index outside
    // the list would hide them all.
    void showSection(int shown) {
        for (int index = 0; index < std::ssize(_sections); ++index)
            _sections[index]->setActive(index == shown);
    }

    void fillControls() {
        constexpr const char* names[] = {"E", "Eb", "C#"};
        // The samples repeat in threes: "E" is plain, "Eb" carries the flag and "C#" is dimmed. A
        // fourth button would be a plain "E" again.
        for (size_t index = 0; index < _notes.size(); ++index) {
            _notes[index]->setStringName(names[index % std::size(names)]);
            _notes[index]->setSelect(index % std::size(names) == 1);
            _notes[index]->setEnable(index % std::size(names) != 2);
        }
        // Eight steps are few enough to get a segment each, so this shows seven marks with the bar
        // at 0.375.
        _bar->setProgress(3, 8);
        _rings.front()->setUpProgress(0.72f);
        // Shows the figures "1" and "/3", while the first ring shows a percentage. With a single
        // ring, this call would replace the one above.
        _rings.back()->setUpProgress(1, 3, true);
        _longPress->onPress = bind([this] { _status->setText("长按了"); });
        _longPress->onClick = bind([this] { _status->setText("点按了"); });
        // Each row gets the next connection state, from 0 up. The name is made before the
        // increment, so state 0 belongs to "我的吉他 1".
        for (int state = 0; const Ref<BlueGuitarItem>& row : _guitars) {
            const auto guitar = std::make_shared<GuitarItemData>(fmt::format("我的吉他 {}", state + 1));
            guitar->conectState = state++;
            row->Refresh(guitar);
        }
    }

    void fillFeed() {
        // Both `bindRow` and `fetch` must be set before show(), which connects the cells only if
        // `bindRow` is there and calls `fetch` when nothing is cached.
        _feed->bindRow = [](Node& cell, int, const Json& row) {
            // Cells are reused for other rows, so one that was left slid open is closed before it
            // takes its new title.
            cell.at<ScrollDelete>("Slide").close();
            cell.at<Text>("Slide/Title").setText(row.asText());
        };
        _feed->onEndReached = bind([this] { _status->setText("到底了哦!"); });
        _feed->fetch = bind([this](const PageRequest& request) {
            constexpr int songCount = 25;
            Json rows = Json::array();
            // Counts pages from zero. At a size of 10, page 2 starts at song 20 and gets only five
            // rows, and page 3 gets none.
            for (int song = request.page * request.size; song < songCount && rows.size() < request.size; ++song)
                rows.add(fmt::format("第 {} 首", song + 1));
            // Answers later, as a server would. The request and rows are captured by value because
            // this function has returned by then, and `deliver` drops the answer if the list no
            // longer awaits that request.
            callAfter(1, [this, request, rows] { _feed->deliver(request, rows); });
        });
        _feed->show();
    }

    void fillChords() {
        using enum ChordNodeStyle;
        // Two styles times six chords put twelve diagrams under one parent, all of the first style
        // before the second.
        for (ChordNodeStyle style : {ChordList, LearnChord}) {
            for (const ChordNodeInfor& chord : sampleChords)
                ChordNodeItem::create(style, _chords).setChordData(chord);
        }

        constexpr ChordNodeStyle styles[] = {Lite, Normal, ChordList08, Game, BIG};
        // `index % 2` alternates the first two samples, so the five styles show C, F, C, F and C.
        for (size_t index = 0; index < std::size(styles); ++index)
            ChordNodeItem::create(styles[index], _presets.at(index)).setChordData(sampleChords[index % 2]);

        // Takes the last preset. If there are just five, it shares that one with the last style
        // above.
        auto& highlighted = ChordNodeItem::create(LearnChord, _presets.back());
        highlighted.EXTEND_BUTTON_TYPE = ChordNodeItem::ExtendButtonType::right;
        highlighted.CHORD_DIRECTION = ChordDirection::Horizontal;
        // Called once the button type and direction are assigned, and before the chord and its
        // highlights are set.
        highlighted.configUI();
        highlighted.setChordData(sampleChords[1]);
        highlighted.showOutLine(true);
        highlighted.highlightLines({2});
        highlighted.highlight_chordCrossFinger(highlighted.LINE_LIGHT_COLOR, true);
    }

    Ref<TabBar> _tabs;
    std::vector<Ref<Node>> _sections;
    Ref<Text> _status;
    std::vector<Ref<NoteButton>> _notes;
    Ref<DivProgressBar> _bar;
    std::vector<Ref<CircleProgressBar>> _rings;
    Ref<ClickListener2> _longPress;
    std::vector<Ref<BlueGuitarItem>> _guitars;
    Ref<PagedList> _feed;
    Ref<Node> _chords;
    std::vector<Ref<Node>> _presets;
    std::vector<Ref<SnappingPager>> _pagers;
};
REGISTER_COMPONENT(Gallery);

} // namespace app
