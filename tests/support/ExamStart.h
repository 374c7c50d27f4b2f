// The road into an exam that the desktop tests take, whatever platform the
// program runs on.
#pragma once

#include "app/App.h"

namespace boxi::testing {

// From the ticked rules page to the task window under the toolbar, on set
// 第3套. The caller checks what it needs of where it arrived.
inline void StartExamFromRules(App& app)
{
    auto& rt = app.runtime();
    app.Start();
    rt.Run([&] { app.form14.Show(); });
    rt.Click(app.form14.Check1);
    rt.Run([&] { app.form10.SetCurrentSetName("第3套"); });
    rt.Click(app.form14.Image3);
}

}  // namespace boxi::testing
