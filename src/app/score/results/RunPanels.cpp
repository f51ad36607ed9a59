#include "app/score/results/RunPanels.h"
