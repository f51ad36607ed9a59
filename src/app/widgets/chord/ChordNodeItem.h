// Draws one chord shape as a chord box, with highlights and live bars for the strings that are heard.
#pragma once

#include "app/records/ChordNodeInfor.h"
#include "app/widgets/chord/ChordGrid.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class LineSet;
class Outline;
class Text;
} // namespace engine

namespace app {

/// Style it, then give it a chord. Strings are numbered from 0, the thinnest.
class ChordNodeItem : public engine::Component, public ChordLook {
public:
    using ChordDirection = app::ChordDirection;
    using ChordNodeStyle = app::ChordNodeStyle;
    enum class ExtendButtonType { Hidden = -1, Add, Close, Expand, Lock, right };
    using ConfigDelegate = engine::Callback<void(ChordNodeItem& configItem)>;
    /// `type` is `Hidden` for a tap on the diagram itself.
    using ClickDelegate =
        engine::Callback<void(ChordNodeItem& configItem, const ChordNodeInfor& chordInfor, ExtendButtonType type)>;

    static void describe(engine::Schema<ChordNodeItem> schema);
    static ChordNodeItem& create(ChordNodeStyle style, const engine::Ref<engine::Node>& parent = {});

    void setStyle(ChordNodeStyle style);
    void setStyleData(const ChordNodeStyleData& styleData);
    /// Lets `delegate` write the configuration, then applies it.
    void configUI(const ConfigDelegate& delegate = {});
    void initSize(base::Vec2 size);

    void setChordData(const ChordNodeInfor& chordInfor);
    void refreshChordLayout();
    const ChordNodeInfor& currentChordInfo() const { return _chord; }
    const ChordGrid& grid() const { return _grid; }

    /// The strings come first, from the left or the top, then the fret lines from the nut.
    void highlightLines(std::vector<int> lines);
    void clearHighlightLine() { highlightLines({}); }
    void highlight_ooxx(const std::vector<int>& strings, bool isHighlight);
    void highlight_fingerPoint(const std::vector<int>& strings, base::Color color, bool isHighlight, bool clearOther);
    void highlight_baseFretText(bool isHighlight);
    void highlight_chordCrossFinger(base::Color color, bool isHighlight);
    void showOutLine(bool isShow);
    /// The button's sprite goes by `EXTEND_BUTTON_TYPE`, not by `type`.
    void showExtendButton(bool isShow, ExtendButtonType type, bool showAnimation);

    void setScale(float scale, float pivotX, float pivotY);
    float getScale() const { return node().localScale().x; }
    void changeChordNameTopMargin(float y);

    void changeToChordStatusMode(bool show);
    /// Raises a string's bar by the status of the heard frequency that matches the string's own, in `baseFreArr`.
    void updateChordStatus(int status, std::span<const int> statusArr, std::span<const float> freArr,
                           std::span<const float> baseFreArr, int validStatus, bool playRight);

    void OnChordClick() { ChordClickCallback(*this, _chord, ExtendButtonType::Hidden); }
    void OnExtendButtonClick() { ChordClickCallback(*this, _chord, EXTEND_BUTTON_TYPE); }

    ClickDelegate ChordClickCallback;
    /// Whether a vertical grid takes its size from the two spacings below, and not the other way round.
    bool SCALE_MODE = false;
    float STRINGS_MARGIN = 28;
    float FRETS_MARGIN = 40;
    ExtendButtonType EXTEND_BUTTON_TYPE = ExtendButtonType::Hidden;
    base::Color BORDER_LIGHT_COLOR{0, 1, 0, 1};
    base::Color LINE_LIGHT_COLOR = base::Color::rgb(0xFF5E1E);
    std::array<base::Color, 5> fingerColorArr{base::Color::rgb(0x4E5791), base::Color::rgb(0x9A2ABA),
                                              base::Color::rgb(0x00C6FF), base::Color::rgb(0xCE7424),
                                              base::Color::rgb(0xD94990)};

private:
    using Parts = std::vector<engine::Ref<engine::Node>>;

    void layOutGrid();
    void drawBaseFret();
    void drawChordLine();
    void drawBarre();
    void drawFingerPoints();
    void drawOOXX();
    void drawToneName();
    /// Keeps a copy of `model` for each string, and has `draw` finish those that are shown.
    void drawPerString(Parts& parts, engine::Node& model, const std::function<bool(int string)>& isShown,
                       const std::function<void(engine::Node& part, int string)>& draw);
    std::optional<Barre> barre() const { return barreOf(_chord.fretArr, _chord.fingerArr); }

    ChordNodeInfor _chord;
    ChordGrid _grid;
    std::vector<int> _highlightedLines;
    Parts _dots;
    Parts _marks;
    Parts _toneNames;
    Parts _statusBars;
    engine::Ref<engine::Node> _barre;

    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _baseFretText;
    engine::Ref<engine::Image> _gridBackground;
    engine::Ref<engine::LineSet> _lines;
    engine::Ref<engine::Node> _fingerLayer;
    engine::Ref<engine::Outline> _outline;
    engine::Ref<engine::Node> _dotModel;
    engine::Ref<engine::Node> _markModel;
    engine::Ref<engine::Node> _toneNameModel;
    engine::Ref<engine::Image> _extendButton;
    std::vector<engine::Sprite> _buttonImages;
    engine::Sprite _mutedMark;
    engine::Sprite _openMark;
};

} // namespace app
