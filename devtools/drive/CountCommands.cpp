// A command for labels that count, frame by frame, such as the toolkit scene's counter.
#include "devtools/drive/Targets.h"
#include "engine/graphics/TextGraphic.h"

namespace drive {

using namespace engine;

namespace {

/// The text of the first shown label on or below the target.
std::string labelOf(const Word& word) {
    for (const Target& target : visibleTargets(word))
        for (const Ref<TextGraphic>& label : target.node->componentsInChildren<TextGraphic>())
            if (label->isActiveAndEnabled())
                return label->text();
    fail("{} shows no label", word.text);
}

// counts TARGET FROM TO: the label shows FROM now and each whole number up to TO on the frames after, one a frame.
void counts(Driver& driver, const Step& step) {
    const int from = step.integer(1), to = step.integer(2);
    for (int number = from; number <= to; ++number) {
        if (const std::string shown = labelOf(step.word(0)); shown != std::to_string(number))
            fail("{} shows \"{}\" where {} should follow {}", step.text(0), shown, number, number - 1);
        if (number < to)
            driver.frame();
    }
}

const Commands commands{{"counts", counts}};

} // namespace
} // namespace drive
