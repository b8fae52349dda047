/*
 * Sends a learner choice to the function that shows it, passing the window and the on/off state
 * along unchanged.
 */
#include "board/learner_choices.h"

#include "board/algorithm_panel.h"
#include "board/twins.h"

void ShowLearnerChoice(BoardView& view, WindowId window, LearnerChoice choice, bool on) {
  switch (choice) {
    case LearnerChoice::AlgorithmPanel:
      ShowAlgorithmPanel(view, window, on);
      return;
    case LearnerChoice::Twins:
      ShowTwins(view, window, on);
      return;
  }
}
