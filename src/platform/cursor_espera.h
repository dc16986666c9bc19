#pragma once
// The busy cursor while the program waits on the database for what another
// station may hold (a transaction, a write, a named lock): the window's
// thread is blocked in the wait and draws nothing meanwhile, so the cursor
// is the user's sign that the program is working. Shown on the windows'
// thread of a program with windows only (elsewhere it does nothing), once
// however many waits are open inside each other. A modal box or screen
// opened meanwhile (LacoAninhado) shows the plain cursor: its own waits
// show the busy one again, and the one of the action that opened it comes
// back when it closes.
#include <QtGlobal>

namespace korv {

class CursorOcupado {
public:
    CursorOcupado();
    ~CursorOcupado();
    CursorOcupado(const CursorOcupado &) = delete;
    CursorOcupado &operator=(const CursorOcupado &) = delete;

    // Whether the busy cursor is shown now (tests).
    static bool mostrado();

private:
    friend class LacoAninhado;
    // A nested event loop starts (the busy cursor of the waits open goes
    // away) and ends (it comes back).
    static void suspender();
    static void retomar();
    int m_nivel = -1;  // the nested loop it was made in; -1: off the windows' thread
};

}  // namespace korv
