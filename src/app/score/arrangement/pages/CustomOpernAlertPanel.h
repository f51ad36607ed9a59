// The page on which the user picks the chords that a score is to be arranged with.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "app/net/APIReply.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <memory>

namespace app {

/// Arguments: 0, the score's id, its name, its record with "customOpernData" and "bgt", its key signature. The score
/// screen adds a `Callback<void(int level)>`, and applies the chosen level itself. Level 0 is the score's own chords.
class CustomOpernAlertPanel : public BasePanel {
public:
    static void describe(engine::Schema<CustomOpernAlertPanel> schema);
    /// The items' texts without repeats, in their first order.
    static std::vector<std::string> filterStringArr(const base::Json& items);

    void onStart() override;
    void update() override;

private:
    base::Json chordsOf(int level) const { return _record["customOpernData"]["chords_list"][level]; }
    void ChangeTabTogglesUI();
    void OnToggleClick(bool isOn, engine::Node& tab);
    void OnTabClick(int level);
    void SetSelectChordData(const base::Json& chords);

    /// A customisation sent to the server.
    struct Order {
        std::string scoreId, level;
        bool isAnswered = false, isMade = false, isCancelled = false;
        /// Answered, and taken back if it was cancelled after it was made.
        bool isSettled = false;
        /// The next order of the same arrangement, which waits until this one is settled.
        engine::Action next;
    };

    void OnCustomClick();
    static void takeBack(const std::shared_ptr<Order>& order);
    static void settle(Order& order);
    void onCustomReply(const APIReply& reply);
    void showProgress(bool shown);
    void advanceProgress();
    void OnCustomOpernDone();
    void OnCancelCustomClick();
    void OnCancelButtonClick();
    void OnOrigianlChangeClick();
    void OnCloseClick();
    void close();

    engine::Ref<engine::Text> _title, _simpleText;
    engine::Ref<engine::Node> _tabPanel, _customiseButton, _playOriginalButton, _originalLink, _animationPanel;
    /// For the levels 1, 2, 3 and 0.
    std::vector<engine::Ref<engine::Toggle>> _toggles;
    engine::Ref<engine::GridLayoutGroup> _chordLayout;
    engine::Ref<engine::Slider> _slider;

    std::string _id, _name;
    base::Json _record;
    engine::Callback<void(int level)> _levelChangedCallback;
    int _level = 0;
    float _totalTime = 0;
    float _elapsed = 0;
    bool _isCustomSuccess = false;
    /// Changes whenever an attempt ends, after which its reply counts for nothing.
    int _attempt = 0;
    /// The running attempt's, until it is cancelled.
    std::shared_ptr<Order> _order;
};

} // namespace app
