// The buttons of the score page that lead into the score screen, the game, the trainer and the customisations.
#pragma once

#include "app/courses/detail/ScoreSubject.h"

namespace app {

class ScoreModes : public engine::Component {
public:
    /// The subject is the page's, in which the first tap settles a stored version.
    void init(engine::Node& page, std::shared_ptr<ScoreSubject> subject);
    /// Shows the buttons that the record offers.
    void show(const base::Json& record);

    /// The user has gone to customise a course, which will change the record.
    engine::Action onCustomCourseEntered;

private:
    engine::Node& button(std::string_view name) const;
    void showNotationLabel();
    void showCustomButtons();

    void OnOpenSceneClick(engine::Node& button);
    void markRecord();
    void enterMode(const std::string& name, const std::string& path);
    void enterChordScore();
    void enterCustomCourse();
    void enterCustomArrangement();
    void openPublishedVersion();
    void count(const std::string& action) const;

    void GetCustomOpernData();
    void DealLocalBGTData();
    void CustomOpernChanged();

    engine::Ref<engine::Node> _page;
    std::shared_ptr<ScoreSubject> _subject;
    base::Json _record;
    /// The score's chords at each level of difficulty.
    base::Json _customOpernData;
    bool _hasOfferedArrangement = false;
};

} // namespace app
