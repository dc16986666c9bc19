#pragma once
// Key rules of the register fields: a rule sees the typed character's code
// (already upper-cased by the screen) and answers the code to pass on, 0 to
// drop the key. Enter is 13, Backspace 8.
#include <QObject>
#include <functional>

class QComboBox;
class QWidget;

namespace korv {

using RegraTecla = std::function<int(int)>;
void regraTeclas(QWidget *w, RegraTecla regra);
// Whether a key rule was given to the box.
bool temRegraTeclas(const QWidget *w);
// A list that takes a typed text: nothing completes what is typed into an
// entry, nor adds it to the list. With a key rule, which takes Enter, no key
// picks an entry: only a pick from the list runs its click.
void aceitarDigitacao(QComboBox *c);

// Common rules.
int soDigitos(int k);                          // digits, Backspace, Enter
int semVirgulaEPonto(int k);                   // everything but comma and full stop
int semPonto(int k);                           // everything but full stop
int semVirgula(int k);                         // everything but comma
int digitosEPonto(int k);                      // digits, full stop, Backspace, Enter
int digitosEMaiusculas(int k);                 // digits, capitals A-Z, Backspace, Enter (CNPJ)
inline int nenhuma(int) { return 0; }          // list-only combos
inline int qualquer(int k) { return k; }       // every key passes
inline bool ehDigito(int k) { return k >= '0' && k <= '9'; }
// Enter moves on to `proximo` (when it takes the focus); the other keys
// follow `resto`.
RegraTecla seguirPara(QWidget *proximo, RegraTecla resto);

}  // namespace korv
