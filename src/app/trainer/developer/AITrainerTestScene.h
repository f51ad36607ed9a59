// A developer's screen for trying the trainer on any packaged score or on a chord-score record by its id: it shows
// what the score library finds in the chosen score and opens the trainer on it.
#pragma once

#include "engine/graphics/Text.h"
#include "engine/scene/Component.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace app {

class AITrainerTestScene : public engine::Component {
public:
    static void describe(engine::Schema<AITrainerTestScene> schema);

    static constexpr const char* LAST_SELECTED_INDEX = "LAST_SELECTED_INDEX";
    static constexpr const char* lastScoreIdKey = "temp_scoreId";

    /// What the label says of a score: its title, instruments, chord and melody tracks and rhythm types.
    static std::string sniffText(const std::string& filePath, int& chordTrackIndex);

    void onDropdownValueChanged(int value);
    void onGoClick();

protected:
    void onCreate() override;
    void onStart() override;

private:
    void initDropdown();
    void sinffBgt(const std::string& filePath);
    void getOrvescoData(const std::string& scoreId);
    static std::string scoreFolder();

    engine::Ref<engine::Dropdown> musicDropdown;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::InputField> inputText;
    std::string selectedFilePath;
    int chordTrackIndex = -1;
};

} // namespace app
