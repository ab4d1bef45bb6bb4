// Every word of a dictionary: a depth-first walk taking each node's transitions in byte order,
// a word before its extensions.
#include "engine/delivery.h"
#include "engine/dictionary_labels.h"
#include "engine/words_below.h"
#include "velk/search.h"

namespace velk {

void ForEachWord(const Dictionary& dictionary, ResultSink& sink, std::stop_token stop) {
  Delivery delivery(sink, std::move(stop));
  char word[kMaxWordBytes];  // the path from the root to the visited node
  WordsBelow(dictionary, LabelsOf(dictionary), delivery)
      .Deliver(ImageOf(dictionary).rootBase, word, 0);
}

}  // namespace velk
