/*
 * Builds a chord box out of template parts and nodes made on demand. The look is applied first,
 * then a chord sets the string count and fret window of the grid, from which lines, dots, barre,
 * marks and tone names take their places. Parts are kept in lists indexed by string, so highlights
 * can recolour them without a redraw, and a redraw reuses them. Live status bars are made when
 * first needed and flattened again whenever a chord is set.
 */
#include "app/widgets/chord/ChordNodeItem.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/core/nodes/TemplateAnimation.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LineSet.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {
namespace {

constexpr float nutWidth = 4;
// Wider than the nut, so that a highlighted nut line still stands out.
constexpr float highlightedLineWidth = 5;
constexpr float twoDigitFretFontSize = 10;
// An index into fingerColorArr, used for the marks and the base fret number.
constexpr size_t highlightColorIndex = 2;
constexpr float fingerDigitShare = 0.75f;
constexpr float statusBarWidth = 4;

// Strings outside the list and strings that have no part yet are skipped, so callers may pass any
// numbers.
void colorParts(const std::vector<Ref<Node>>& parts, const std::vector<int>& strings, Color color) {
    for (int string : strings) {
        if (string >= 0 && string < std::ssize(parts) && parts[string])
            setColor(parts[string], color);
    }
}

// Also lengthens a short list: with 2 parts and a count of 6 nothing is destroyed and four null
// entries are added, to be filled on demand.
void keepFirst(std::vector<Ref<Node>>& parts, size_t count) {
    for (size_t index = count; index < parts.size(); ++index) {
        if (parts[index])
            parts[index]->destroy();
    }
    parts.resize(count);
}

/// The share of the string's length that its bar takes.
float heardShare(float frequency, std::span<const int> statuses, std::span<const float> frequencies) {
    // The first heard frequency less than 1 away wins, even if a later one is closer. Its index
    // picks the status, so both lists must run in the same order. Statuses below 3 give no bar; 3
    // gives 0.16 of the length, 5 gives 0.48 and 7 gives 0.8.
    const auto match = std::ranges::find_if(frequencies, [=](float heard) { return std::abs(heard - frequency) < 1; });
    const size_t index = match - frequencies.begin();
    if (match == frequencies.end() || index >= statuses.size() || statuses[index] < 3)
        return 0;
    return 0.8f * (statuses[index] - 2) / 5;
}

} // namespace

void ChordNodeItem::describe(Schema<ChordNodeItem> schema) {
    schema.field("chordNameText", &ChordNodeItem::_nameText)
        .field("baseFretText", &ChordNodeItem::_baseFretText)
        .field("chordBgNodeObj", &ChordNodeItem::_gridBackground)
        .field("chordBorderLine", &ChordNodeItem::_lines)
        .field("chordFingerNodeObj", &ChordNodeItem::_fingerLayer)
        .field("outLine", &ChordNodeItem::_outline)
        .field("chordFingerDotObj", &ChordNodeItem::_dotModel)
        .field("chordFingerOXObj", &ChordNodeItem::_markModel)
        .field("chordToneNameObj", &ChordNodeItem::_toneNameModel)
        .field("chordExtendButtonObj", &ChordNodeItem::_extendButton)
        .field("buttonImages", &ChordNodeItem::_buttonImages)
        .field("mutedMark", &ChordNodeItem::_mutedMark)
        .field("openMark", &ChordNodeItem::_openMark)
        .field("SCALE_MODE", &ChordNodeItem::SCALE_MODE)
        .handler("OnExtendButtonClick", &ChordNodeItem::OnExtendButtonClick);
    // So that the copy of a drawn diagram reuses the parts that were copied with it.
    schema.field("cachedDotObjs", &ChordNodeItem::_dots)
        .field("cachedOXObjs", &ChordNodeItem::_marks)
        .field("cachedToneObjs", &ChordNodeItem::_toneNames)
        .field("chordStringStatusObjArr", &ChordNodeItem::_statusBars)
        .field("chordCrossFingerObj", &ChordNodeItem::_barre);
}
REGISTER_COMPONENT(ChordNodeItem);

ChordNodeItem& ChordNodeItem::create(ChordNodeStyle style, const Ref<Node>& parent) {
    auto& item = Templates::instantiate("Chord/ChordNodeItem", parent).require<ChordNodeItem>();
    item.setStyle(style);
    return item;
}

void ChordNodeItem::setStyle(ChordNodeStyle style) {
    setStyleData(*ChordNodeStyleData::GenerateStyleData(style));
}

void ChordNodeItem::setStyleData(const ChordNodeStyleData& styleData) {
    // Copies just the ChordLook part. Settings declared in this class, such as SCALE_MODE and
    // EXTEND_BUTTON_TYPE, keep their values when the style changes.
    static_cast<ChordLook&>(*this) = styleData;
    configUI();
}

void ChordNodeItem::configUI(const ConfigDelegate& delegate) {
    delegate(*this);

    _nameText->node().setActive(SHOW_CHORD_NAME);
    _nameText->node().setHeight(CHORD_NAME_FONT_SIZE + 10);
    _nameText->node().setAnchoredY(0);
    _nameText->setFontSize(CHORD_NAME_FONT_SIZE);
    _nameText->setColor(TEXT_COLOR);
    _nameText->setAlignment(CHORD_NAME_ANCHOR);
    _baseFretText->setColor(TEXT_COLOR);
    _gridBackground->setColor(BORDER_BG_COLOR);

    const Color background = CHORD_BG_COLOR == Color::clear() ? Color::white() : CHORD_BG_COLOR;
    setColor(node(), background);
    setColor(_outline->node(), background);

    // Hidden is -1 and turns into a huge unsigned index, so the one comparison with the image
    // count hides the button both for Hidden and for a type that has no image. Add, being 0, takes
    // the first image.
    const size_t image = static_cast<size_t>(EXTEND_BUTTON_TYPE);
    _extendButton->node().setActive(image < _buttonImages.size());
    _extendButton->node().setSize(EXTEND_BUTTON_SIZE);
    if (image < _buttonImages.size())
        _extendButton->setSprite(_buttonImages[image]);

    // Taps on the diagram are hooked up only if the callback is set by now. Set it before this
    // call or inside the delegate; one assigned later hears no such taps until the configuration
    // is applied again.
    if (ChordClickCallback)
        ClickListener::Get(node()).onClick = bind(&ChordNodeItem::OnChordClick);
    initSize(CHORD_SIZE);
}

void ChordNodeItem::initSize(Vec2 size) {
    // The size has to be set before the grid is laid out, because layOutGrid reads it back from
    // the node.
    setContentSize(node(), size);
    if (SHOW_CHORD_NAME_ONLY)
        return;
    Node& name = _nameText->node();
    name.setOffsets({BORDER_MARGIN_LEFT, name.offsetMin().y}, {-BORDER_MARGIN_RIGHT, name.offsetMax().y});
    layOutGrid();
}

void ChordNodeItem::setChordData(const ChordNodeInfor& chordInfor) {
    // Compared before the old chord is overwritten. Status bars get their place once, from the
    // string count and spacing of that moment, so a new count means they must be dropped and made
    // anew. The first chord does not count as a change.
    const bool stringCountChanged = _chord.fretArr && _chord.fretArr.size() != chordInfor.fretArr.size();
    _chord = chordInfor;
    _grid.stringCount = _chord.fretArr.size();
    _grid.window = fretWindowOf(_chord.fretArr, _chord.baseFret);
    if (stringCountChanged) {
        keepFirst(_statusBars, 0);
        configUI();
    }

    _nameText->setText(_chord.name);
    _nameText->setColor(TEXT_COLOR);
    // The grid must be laid out before anything is drawn, since the draw methods take their points
    // from it. Drawing also resets the colours of dots and marks, while highlighted lines are kept
    // and applied again until they are cleared.
    layOutGrid();
    drawBaseFret();
    drawChordLine();
    drawFingerPoints();
    drawBarre();
    drawOOXX();
    drawToneName();
    changeToChordStatusMode(false);
}

void ChordNodeItem::refreshChordLayout() {
    if (_chord.fretArr)
        setChordData(_chord);
}

void ChordNodeItem::layOutGrid() {
    const Vec2 lowerLeft{BORDER_MARGIN_LEFT, BORDER_MARGIN_BOTTOM};
    const Vec2 upperRight{BORDER_MARGIN_RIGHT, BORDER_MARGIN_TOP};
    const Vec2 room = node().size() - lowerLeft - upperRight;
    _grid.direction = CHORD_DIRECTION;
    _grid.size = room;
    if (SCALE_MODE && _grid.isVertical())
        _grid.size = {STRINGS_MARGIN * std::max(_grid.stringCount - 1, 0), FRETS_MARGIN * (_grid.window.lineCount - 1)};

    // A grid with a size of its own grows or shrinks at its bottom edge, and takes the backdrop along.
    const Vec2 bottomShift{0, room.y - _grid.size.y};
    _gridBackground->node().setOffsets(lowerLeft + bottomShift, -upperRight);
    _fingerLayer->setOffsets(lowerLeft + bottomShift, -upperRight);
    _outline->node().setOffsetMin(bottomShift);
}

void ChordNodeItem::drawBaseFret() {
    const int fret = _grid.window.baseFret;
    const bool twoDigits = fret > 9;
    _baseFretText->setText(toText(fret));
    _baseFretText->setFontSize(twoDigits ? twoDigitFretFontSize : std::trunc(FINGER_DOT_WIDTH));
    _baseFretText->setAlignment(twoDigits ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter);

    Node& label = _baseFretText->node();
    // At base fret 1 the thick nut line tells the position, so the number is hidden.
    label.setActive(fret != 1 && !SHOW_CHORD_NAME_ONLY);
    if (_grid.isVertical()) {
        setPosition(label, BORDER_MARGIN_LEFT - 1.5f * FINGER_DOT_WIDTH, -BORDER_MARGIN_TOP);
        label.setSize({FINGER_DOT_WIDTH, _grid.fretSpacing()});
    } else {
        setPosition(label, BORDER_MARGIN_LEFT, BORDER_MARGIN_BOTTOM - node().size().y);
        label.setSize({_grid.fretSpacing(), BORDER_MARGIN_BOTTOM});
    }
}

void ChordNodeItem::drawChordLine() {
    std::vector<LineSegment>& segments = _lines->segments;
    // Cleared before the early return, so that switching to the name alone also removes lines
    // drawn earlier.
    segments.clear();
    if (SHOW_CHORD_NAME_ONLY || _grid.stringCount == 0)
        return;

    const int lastString = _grid.stringCount - 1;
    for (int line = 0; line <= lastString; ++line) {
        // String 0 lies at the right of a vertical grid, so the order is reversed to make the
        // segments run from the left. With 6 strings, segment 0 is string 5 and the fret lines
        // start at segment 6. The highlights below rely on this order.
        const int string = _grid.isVertical() ? lastString - line : line;
        segments.push_back({_grid.pointOn(string, 0), _grid.pointOn(string, _grid.stringLength()), 1, BORDER_COLOR});
    }
    for (int line = 0; line < _grid.window.lineCount; ++line) {
        const float fromNut = line * _grid.fretSpacing();
        const float width = line == 0 && _grid.window.baseFret == 1 ? nutWidth : 1;
        segments.push_back({_grid.pointOn(0, fromNut), _grid.pointOn(lastString, fromNut), width, BORDER_COLOR});
    }
    for (int line : _highlightedLines) {
        if (line >= 0 && line < std::ssize(segments)) {
            segments[line].width = highlightedLineWidth;
            segments[line].color = LINE_LIGHT_COLOR;
        }
    }
}

void ChordNodeItem::drawPerString(Parts& parts, Node& model, const std::function<bool(int)>& isShown,
                                  const std::function<void(Node&, int)>& draw) {
    // Entries stay null until their string first needs a part. After that the part is hidden and
    // shown again rather than destroyed, and draw must set all that depends on the chord, since a
    // reused part still carries its old look.
    keepFirst(parts, _grid.stringCount);
    for (int string = 0; string < _grid.stringCount; ++string) {
        Ref<Node>& part = parts[string];
        const bool shown = !SHOW_CHORD_NAME_ONLY && isShown(string);
        if (shown && !part) {
            part = model.clone(_fingerLayer);
            part->setName(toText(string));
        }
        if (part)
            part->setActive(shown);
        if (shown)
            draw(*part, string);
    }
}

void ChordNodeItem::drawFingerPoints() {
    const auto isFretted = [&](int string) { return _chord.fretArr[string] > 0; };
    drawPerString(_dots, *_dotModel, isFretted, [&](Node& dot, int string) {
        dot.setSize(Vec2(FINGER_DOT_WIDTH));
        setColor(dot, FINGER_COLOR);
        // With base fret 1 and frets 40 apart, fret 3 is placed 2.5 spaces or 100 from the nut.
        setPosition(dot, _grid.fingerPoint(string, _chord.fretArr[string]));

        const int* finger = _chord.fingerArr.find(string);
        auto& digit = dot.at<Text>("Text");
        digit.node().setActive(SHOW_FINGER_NUM && finger);
        digit.setText(finger ? toText(*finger) : "");
        digit.setColor(FINGER_NUM_COLOR);
        digit.setFontSize(FINGER_DOT_WIDTH * fingerDigitShare);
    });
}

void ChordNodeItem::drawBarre() {
    const std::optional<Barre> shape = SHOW_CHORD_NAME_ONLY ? std::nullopt : barre();
    if (!shape) {
        if (_barre)
            _barre->destroy();
        return;
    }

    if (!_barre) {
        _barre = Node::create("crossDotObj", _fingerLayer);
        // Grid points are measured from the bottom-left corner, so the bar is anchored there.
        _barre->setAnchors(Vec2(0), Vec2(0));
        _barre->addComponent<Image>().setRaycastTarget(false);
        // Placed first among its siblings, so that the dots and their digits are drawn over the
        // bar.
        _barre->setAsFirstSibling();
    }
    const float length = (shape->lastString - shape->firstString) * _grid.stringSpacing();
    // The pivot sits at the end on firstString, and the bar extends towards higher strings: to the
    // left in a vertical grid, downwards in a horizontal one. From string 0 to 5 at a spacing of
    // 28 it is 140 long.
    _barre->setPivot(_grid.isVertical() ? Vec2(1, 0.5f) : Vec2(0.5f, 1));
    _barre->setSize(_grid.isVertical() ? Vec2(length, FINGER_DOT_WIDTH) : Vec2(FINGER_DOT_WIDTH, length));
    setPosition(_barre, _grid.fingerPoint(shape->firstString, shape->fret));
    setColor(_barre, FINGER_COLOR);
}

void ChordNodeItem::drawOOXX() {
    const float beyondNut = _grid.isVertical() ? OOXX_WIDTH / 2 + 2 : OOXX_WIDTH;
    const auto isUnfretted = [&](int string) { return _chord.fretArr[string] < 1; };
    drawPerString(_marks, *_markModel, isUnfretted, [&](Node& mark, int string) {
        // Of the frets below 1, -1 means muted; the others, such as 0, get the open mark.
        setSpriteWithoutChangeSize(mark, _chord.fretArr[string] == -1 ? _mutedMark : _openMark);
        setColor(mark, OOXX_COLOR);
        mark.setSize(Vec2(OOXX_WIDTH));
        setPosition(mark, _grid.pointOn(string, -beyondNut));
    });
}

void ChordNodeItem::drawToneName() {
    // Names are shown for all strings or for none. The size check also keeps the index into
    // toneNameArr within range.
    const auto hasName = [&](int) { return SHOW_TONE_NAME && _chord.toneNameArr.size() == _grid.stringCount; };
    drawPerString(_toneNames, *_toneNameModel, hasName, [&](Node& label, int string) {
        auto& text = label.require<Text>();
        text.setText(_chord.toneNameArr[string]);
        text.setColor(OOXX_COLOR);
        text.setFontSize(TONE_NAME_SIZE * fingerDigitShare);
        label.setSize(Vec2(TONE_NAME_SIZE));
        setPosition(label, _grid.pointOn(string, _grid.stringLength() + TONE_NAME_SIZE));
    });
}

void ChordNodeItem::highlightLines(std::vector<int> lines) {
    _highlightedLines = std::move(lines);
    drawChordLine();
}

void ChordNodeItem::highlight_ooxx(const std::vector<int>& strings, bool isHighlight) {
    colorParts(_marks, strings, isHighlight ? fingerColorArr[highlightColorIndex] : OOXX_COLOR);
}

void ChordNodeItem::highlight_fingerPoint(const std::vector<int>& strings, Color color, bool isHighlight,
                                          bool clearOther) {
    // The reset comes first, or it would wipe out the colour given to the chosen strings.
    for (const Ref<Node>& dot : _dots) {
        if (clearOther && dot)
            setColor(dot, FINGER_COLOR);
    }
    colorParts(_dots, strings, isHighlight ? color : FINGER_COLOR);
}

void ChordNodeItem::highlight_baseFretText(bool isHighlight) {
    _baseFretText->setColor(isHighlight ? fingerColorArr[highlightColorIndex] : TEXT_COLOR);
}

void ChordNodeItem::highlight_chordCrossFinger(Color color, bool isHighlight) {
    const std::optional<Barre> shape = barre();
    if (!_barre || !shape)
        return;

    // The dots on the barre's fret are coloured with the bar; those on other frets go back to the
    // normal colour.
    std::vector<int> strings;
    for (int string = 0; string < _grid.stringCount; ++string) {
        if (_chord.fretArr[string] == shape->fret)
            strings.push_back(string);
    }
    setColor(_barre, isHighlight ? color : FINGER_COLOR);
    highlight_fingerPoint(strings, color, isHighlight, true);
}

void ChordNodeItem::showOutLine(bool isShow) {
    _outline->setEnabled(isShow);
    _outline->setEffectColor(BORDER_LIGHT_COLOR);
}

void ChordNodeItem::showExtendButton(bool isShow, ExtendButtonType, bool showAnimation) {
    _extendButton->node().setActive(isShow);
    if (isShow && showAnimation)
        TemplateAnimation::ani_fade(_extendButton->node(), 0, 1, 0.5f);
}

void ChordNodeItem::setScale(float scale, float pivotX, float pivotY) {
    node().setPivot({pivotX, pivotY});
    SceneNodeExtend::setScale(node(), scale);
}

void ChordNodeItem::changeChordNameTopMargin(float y) {
    Node& name = _nameText->node();
    name.setOffsetMax({name.offsetMax().x, y});
}

void ChordNodeItem::changeToChordStatusMode(bool show) {
    if (!show) {
        for (const Ref<Node>& bar : _statusBars) {
            // A tween still running would raise the bar again after it has been flattened.
            killTweens(*bar);
            bar->setSize({statusBarWidth / 2, 0});
        }
        return;
    }

    // Starts after the bars that exist, so repeated calls add nothing. The list is indexed by
    // string but placed from the left: of 6 strings, string 0 becomes "line5" at five spacings.
    // The pivot at the bottom makes a bar grow upwards.
    for (int string = std::ssize(_statusBars); string < _grid.stringCount; ++string) {
        const int fromLeft = _grid.stringCount - 1 - string;
        Node& bar = Node::create("line" + toText(fromLeft), _gridBackground->node());
        bar.setAnchors(Vec2(0), Vec2(0));
        bar.setPivot({0.5f, 0});
        bar.setSize({statusBarWidth, 0});
        setPosition(bar, Vec3(fromLeft * _grid.stringSpacing(), 0, -1));
        bar.addComponent<Image>().setColor({0, 1, 0, 1});
        _statusBars.emplace_back(bar);
    }
}

void ChordNodeItem::updateChordStatus(int status, std::span<const int> statusArr, std::span<const float> freArr,
                                      std::span<const float> baseFreArr, int validStatus, bool) {
    changeToChordStatusMode(true);
    // A right chord raises the bars to full height without looking at the heard frequencies.
    // Otherwise the bars follow heardShare, for no more strings than baseFreArr has entries.
    const bool isRight = status == 1 && validStatus == 0;
    const int count = isRight ? _grid.stringCount : std::min<int>(baseFreArr.size(), _grid.stringCount);
    // A muted string ends the walk: the bars past it stay as they were, and so does the corner button.
    for (int string = 0; string < count; ++string) {
        if (_chord.fretArr[string] == -1)
            return;
        const float share = isRight ? 1 : heardShare(baseFreArr[string], statusArr, freArr);
        Node& bar = *_statusBars[string];
        // The running tween is stopped so that two do not pull at the same size. Bars take 0.2 to
        // reach a height and 0.1 to drop to nothing.
        killTweens(bar);
        tween(bar).sizeDelta({statusBarWidth, _grid.size.y * share}, share > 0 ? 0.2f : 0.1f);
    }
    if (!isRight)
        _extendButton->node().setActive(false);
}

} // namespace app
