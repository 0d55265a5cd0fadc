#include "games/whiskit/clips/Rigs.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit::clips {

namespace {

using SC = SoundController_Whiskit;

// clang-format off
constexpr LetteredSymbol kRigs[] = {
  {"Mc_QXstanding5_570",          "HLLCWTS---NR--F-----------TS----"},
  {"Mc_QXstanding5copy_691",      "HTS"},
  {"Mc_QXstanding6_725",          "HLCWTS------------TS---TS---TSL---TS----L--L-----"},
  {"Mc_QXstanding6step7_856",     "HLCWTS-------TS----L-TS-L.-"},
  {"Mc_QXstanding7_114",          "H-LWTS---------L-TS--"},
  {"Mc_Babystanding_Step4_377",   "HLWTS-C-----------------"},
  {"Mc_Babystnd3_4_Step_04_343",  "H.LWTSC--"},
  {"Mc_Babystndstep5R_647",       "HLWTSC--TS"},
  {"Mc_Babystndstep5_523",        "H.LWTSC"},
  {"Mc_Babystndstep6L_841",       "H.LWTSC--TS"},
  {"Mc_Babystndstep6_775",        "H.LWTSC-TS--TS--TS--"},
  {"carin_532",                   "h-TS"},
  // Takes of two rigs that two levels both need, with the same frames and each
  // level's own labels and act clips on them: one rig cannot hold both sets.
  // Mc_Babystndstep5R_647 has one Exp triple, which the checkout (level 2)
  // needs as "Expnormalcard" and the fridge (level 4) as "Expnormalfruit".
  // Mc_QXstanding7_114 (level 5's seated Tovi) has fewer silencing frames than
  // the poses of level 5 and of level 2's recipe-book Tovi together, and
  // "cooktalk" shows a different talk in each.
  {"Mc_Babystndstep5R_647_fruit", "HLWTSC--TS"},
  {"Mc_QXstanding7_114_recipe",   "H-LWTS---------L-TS--"},
};
// clang-format on

// The five expression voices, in the order of the letters W T S C L.
constexpr int kVoices[] = {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB, SC::SOUND_CLAP,
                           SC::SOUND_LAUGH};
constexpr std::string_view kVoiceKinds = "WTSCL";
// The zoom rig's answers, in the order of the letters N R F.
constexpr int kAnswers[] = {SC::SOUND_NO, SC::SOUND_WRONG, SC::SOUND_FOCUS};
constexpr std::string_view kAnswerKinds = "NRF";

}  // namespace

std::string_view rigKinds(std::string_view symbol) {
  return lettersOf(kRigs, symbol);
}

void ExpressionRig::enter(char kind) {
  if (kind == 'H' || kind == 'h') stop();
  SoundController_Whiskit* sounds = Whiskit::soundController.get();
  if (!sounds || kind == 'h') return;
  const std::size_t own = kVoiceKinds.find(kind);
  for (std::size_t v = 0; v < std::size(kVoices); ++v)
    if (v != own) sounds->stopSound(kVoices[v]);
  const std::size_t answer = kAnswerKinds.find(kind);
  if (answer == std::string_view::npos) return;
  for (std::size_t a = 0; a < std::size(kAnswers); ++a)
    if (a != answer) sounds->stopSound(kAnswers[a]);
}

void registerRigs(engine::ModuleRegistrar& r) {
  registerLettered<ExpressionRig>(r, kRigs);
}

}  // namespace whiskit::clips
