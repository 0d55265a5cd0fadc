/*
 * Makes mom tense while her own demand is open, by elapsed ticks or by a wrong drop; both paths
 * test the demand first, so neither touches her at other times.
 */
#include "games/whiskit/levels/Step4_Whiskit_Mom.h"

#include "games/common/levels/ScoreBar.h"

namespace whiskit {

void MomReaction::momReaction() {
  if (!m_->demandOpen(kDemand)) return;
  if (charresponseTime >= kPatience) {
    auto* mom = m_->clip("mom1");
    if (mom && mom->currentLabel() == "normal") mom->gotoAndStop("tense");
    charresponseTime = 0;
  }
  // Counted after the test: tick 131 finds 130, resets and leaves 1.
  ++charresponseTime;
}

void MomReaction::wrongDrop() {
  if (!m_->demandOpen(kDemand)) return;
  auto* mom = m_->clip("mom1");
  if (!mom) return;
  const std::string label = mom->currentLabel();
  if (label != "normal" && label != "tense") return;
  if (label == "normal") mom->gotoAndStop("tense");
  common::levels::moveBar(m_->clip("gameBar"), -m_->params().wrongDropCost);
}

}  // namespace whiskit
