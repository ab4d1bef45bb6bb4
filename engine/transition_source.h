// Where a walk finds each node's transitions: the dictionary's lists once they are made; until
// then, for a search that visits too few nodes to repay making them (one question asked by a
// process that then ends), by probing every byte. Both give the same transitions in the same
// order.
#pragma once

#include <cstdint>

#include "engine/dictionary_labels.h"
#include "velk/dictionary.h"

namespace velk {

class TransitionSource {
 public:
  explicit TransitionSource(const Dictionary& dictionary)
      : dictionary_(dictionary), labels_(LabelsIfFound(dictionary)) {
    if (labels_ == nullptr) {
      everyByte_ = EveryByte();
      labels_ = &everyByte_;
    }
  }
  ~TransitionSource() {
    if (labels_ == &everyByte_ && visits_ > 0) SpendProbeVisits(dictionary_, visits_);
  }
  TransitionSource(const TransitionSource&) = delete;
  TransitionSource& operator=(const TransitionSource&) = delete;

  // The labels to walk by: every byte 1-255 and no lists, or the dictionary's.
  const DictionaryLabels& labels() const { return *labels_; }

  // Says that a visit took every transition of a node. Once the dictionary's searches have
  // probed as much as making the lists costs, they are made, and walked by from then on.
  void TookEveryTransition() {
    if (labels_ != &everyByte_ || ++visits_ < kVisitsCounted) return;
    const bool worthIt = SpendProbeVisits(dictionary_, visits_);
    visits_ = 0;
    if (worthIt) labels_ = &LabelsOf(dictionary_);
  }

 private:
  static constexpr std::int64_t kVisitsCounted = 64;  // told to the dictionary at a time

  const Dictionary& dictionary_;
  DictionaryLabels everyByte_;  // until the lists are made
  const DictionaryLabels* labels_;
  std::int64_t visits_ = 0;  // not yet told
};

}  // namespace velk
