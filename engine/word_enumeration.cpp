// Every word of a dictionary: a depth-first walk taking each node's transitions in byte order,
// a word before its extensions.
#include <cstdint>

#include "engine/cell.h"
#include "engine/delivery.h"
#include "engine/dictionary_labels.h"
#include "engine/node_transitions.h"
#include "velk/search.h"

namespace velk {
namespace {

constexpr std::size_t kMaxWordBytes = 255;

class WordEnumeration {
 public:
  WordEnumeration(const Dictionary& dictionary, ResultSink& sink, std::stop_token stop)
      : dictionary_(dictionary), labels_(LabelsOf(dictionary)), delivery_(sink, std::move(stop)) {}

  void Run() { Walk(dictionary_.rootBase(), 0); }

 private:
  void Walk(std::uint32_t base, std::size_t depth) {
    if (depth == kMaxWordBytes || delivery_.Stopped()) return;
    unsigned char labels[255];
    const int labelCount = TransitionBytes(dictionary_, labels_, base, labels);
    for (int i = 0; i < labelCount; ++i) {
      const unsigned c = labels[i];
      const Cell cell = Transition(dictionary_.cells(), dictionary_.cellCount(), base, c);
      word_[depth] = static_cast<char>(c);
      if (CellEndsWord(cell)) delivery_.Deliver(std::string_view(word_, depth + 1), 0);
      Walk(CellChild(cell), depth + 1);
    }
  }

  const Dictionary& dictionary_;
  const DictionaryLabels& labels_;
  Delivery delivery_;
  char word_[kMaxWordBytes];  // the path from the root to the visited node
};

}  // namespace

void ForEachWord(const Dictionary& dictionary, ResultSink& sink, std::stop_token stop) {
  WordEnumeration(dictionary, sink, std::move(stop)).Run();
}

}  // namespace velk
