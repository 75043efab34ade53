// Every answer of the sessions' questions says which question it answers: each "Yes" and
// "No", and each box or option that lies on a question, names the question box it lies
// over or stands beside. The view describes an answer by that question to assistive
// technology, so a forgotten or wrong tie would tell a blind user the wrong question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "forms/app.h"
#include "windows.h"

namespace kormist {
namespace {

// The windows that ask questions.
const std::vector<std::string> kSessions = {"fqdsr",  "Fqddesin", "fqdvd",   "fqpfit",   "fqpst",
                                            "fqpass", "fqpass1",  "fqpcure", "fqpfinsp", "fqppuss"};

// A control's rectangle on its window, its containers' places added.
forms::Rect onWindow(const forms::Control& c) {
  forms::Rect r = c.look().at;
  for (const forms::Control* in = c.container(); in != nullptr; in = in->container()) {
    r.left += in->look().at.left;
    r.top += in->look().at.top;
  }
  return r;
}

bool liesOver(const forms::Rect& a, const forms::Rect& q) {
  return a.left >= q.left && a.top >= q.top && a.left + a.width <= q.left + q.width &&
         a.top + a.height <= q.top + q.height;
}

// Right of the question, at most a few pixels away, and level with part of it.
bool standsBeside(const forms::Rect& a, const forms::Rect& q) {
  const int gap = a.left - (q.left + q.width);
  return gap >= 0 && gap <= 120 && a.top < q.top + q.height && a.top + a.height > q.top;
}

bool isAnswerKind(const forms::Control& c) {
  return c.kind() == forms::Kind::CheckBox || c.kind() == forms::Kind::OptionButton;
}

TEST(Answers, NameTheQuestionTheyLieOverOrStandBeside) {
  QuietDesk platform;
  forms::App app(platform);
  installWindows(app);
  for (const std::string& name : kSessions) {
    forms::Form* window = app.form(name);
    ASSERT_NE(window, nullptr) << name;
    int answers = 0;
    for (const forms::Control* c : window->controls()) {
      if (!isAnswerKind(*c)) continue;
      SCOPED_TRACE(name + "." + c->fullName() + " \"" + c->caption() + "\"");
      const forms::Control* question = c->look().answers;
      if (c->caption() == "Yes" || c->caption() == "No") {
        EXPECT_NE(question, nullptr);
      }
      for (const forms::Control* q : window->controls()) {
        if (q->look().question && liesOver(onWindow(*c), onWindow(*q))) {
          EXPECT_EQ(question, q) << q->fullName();
        }
      }
      if (question == nullptr) continue;
      ++answers;
      EXPECT_EQ(&question->form(), window);
      EXPECT_TRUE(question->look().question) << question->fullName();
      EXPECT_TRUE(liesOver(onWindow(*c), onWindow(*question)) ||
                  standsBeside(onWindow(*c), onWindow(*question)))
          << question->fullName();
    }
    EXPECT_GT(answers, 0) << name;
  }
}

}  // namespace
}  // namespace kormist
