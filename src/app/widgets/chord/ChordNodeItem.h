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
class ChordNodeItem : public Component, public ChordLook {
public:
    using ChordDirection = app::ChordDirection;
    using ChordNodeStyle = app::ChordNodeStyle;
    enum class ExtendButtonType { Hidden = -1, Add, Close, Expand, Lock, right };
    using ConfigDelegate = Callback<void(ChordNodeItem& configItem)>;
    /// `type` is `Hidden` for a tap on the diagram itself.
    using ClickDelegate =
        Callback<void(ChordNodeItem& configItem, const ChordNodeInfor& chordInfor, ExtendButtonType type)>;

    static void describe(Schema<ChordNodeItem> schema);
    static ChordNodeItem& create(ChordNodeStyle style, const Ref<Node>& parent = {});

    void setStyle(ChordNodeStyle style);
    void setStyleData(const ChordNodeStyleData& styleData);
    /// Lets `delegate` write the configuration, then applies it.
    void configUI(const ConfigDelegate& delegate = {});
    void initSize(Vec2 size);

    void setChordData(const ChordNodeInfor& chordInfor);
    void refreshChordLayout();
    const ChordNodeInfor& currentChordInfo() const { return _chord; }
    const ChordGrid& grid() const { return _grid; }

    /// The strings come first, from the left or the top, then the fret lines from the nut.
    void highlightLines(std::vector<int> lines);
    void clearHighlightLine() { highlightLines({}); }
    void highlight_ooxx(const std::vector<int>& strings, bool isHighlight);
    void highlight_fingerPoint(const std::vector<int>& strings, Color color, bool isHighlight, bool clearOther);
    void highlight_baseFretText(bool isHighlight);
    void highlight_chordCrossFinger(Color color, bool isHighlight);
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
    Color BORDER_LIGHT_COLOR{0, 1, 0, 1};
    Color LINE_LIGHT_COLOR = Color::rgb(0xFF5E1E);
    std::array<Color, 5> fingerColorArr{Color::rgb(0x4E5791), Color::rgb(0x9A2ABA), Color::rgb(0x00C6FF),
                                        Color::rgb(0xCE7424), Color::rgb(0xD94990)};

private:
    using Parts = std::vector<Ref<Node>>;

    void layOutGrid();
    void drawBaseFret();
    void drawChordLine();
    void drawBarre();
    void drawFingerPoints();
    void drawOOXX();
    void drawToneName();
    /// Keeps a copy of `model` for each string, and has `draw` finish those that are shown.
    void drawPerString(Parts& parts, Node& model, const std::function<bool(int string)>& isShown,
                       const std::function<void(Node& part, int string)>& draw);
    std::optional<Barre> barre() const { return barreOf(_chord.fretArr, _chord.fingerArr); }

    ChordNodeInfor _chord;
    ChordGrid _grid;
    std::vector<int> _highlightedLines;
    Parts _dots;
    Parts _marks;
    Parts _toneNames;
    Parts _statusBars;
    Ref<Node> _barre;

    Ref<Text> _nameText;
    Ref<Text> _baseFretText;
    Ref<Image> _gridBackground;
    Ref<LineSet> _lines;
    Ref<Node> _fingerLayer;
    Ref<Outline> _outline;
    Ref<Node> _dotModel;
    Ref<Node> _markModel;
    Ref<Node> _toneNameModel;
    Ref<Image> _extendButton;
    std::vector<Sprite> _buttonImages;
    Sprite _mutedMark;
    Sprite _openMark;
};

} // namespace app
