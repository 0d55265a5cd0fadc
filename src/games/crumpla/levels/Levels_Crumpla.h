#pragma once

#include "games/crumpla/levels/Step1_Crumpla.h"
#include "games/crumpla/levels/Step2_Crumpla.h"
#include "games/crumpla/levels/Step3_Crumpla.h"
#include "games/crumpla/levels/Step4_Crumpla.h"
