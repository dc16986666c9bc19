#include "registers/common/cadastro_teclas.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace korv {

namespace {

class FiltroTeclas : public QObject {
public:
    FiltroTeclas(QWidget *w, RegraTecla r) : QObject(w), m_regra(std::move(r)) { setObjectName(nome()); }
    static QString nome() { return QStringLiteral("regraTeclas"); }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Tab and Shift+Tab move on from every box, whatever its rule.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        // Selecting and copying change nothing: no rule refuses them.
        if (k->matches(QKeySequence::SelectAll) || k->matches(QKeySequence::Copy)) return false;
        int codigo = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) codigo = 13;
        else if (k->key() == Qt::Key_Backspace) codigo = 8;
        else if (!k->text().isEmpty()) codigo = k->text().at(0).unicode();
        else return false;  // navigation keys pass
        Q_UNUSED(o);
        const int r = m_regra(codigo);
        if (codigo == 13) return true;  // Enter ran its action; the box does nothing more
        return r == 0;
    }

private:
    RegraTecla m_regra;
};

}  // namespace

void regraTeclas(QWidget *w, RegraTecla regra) { w->installEventFilter(new FiltroTeclas(w, std::move(regra))); }

bool temRegraTeclas(const QWidget *w) {
    return w->findChild<QObject *>(FiltroTeclas::nome(), Qt::FindDirectChildrenOnly) != nullptr;
}

void aceitarDigitacao(QComboBox *c) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
}

int soDigitos(int k) { return (ehDigito(k) || k == 8 || k == 13) ? k : 0; }
int semVirgulaEPonto(int k) { return (k == ',' || k == '.') ? 0 : k; }
int semPonto(int k) { return k == '.' ? 0 : k; }
int semVirgula(int k) { return k == ',' ? 0 : k; }
int digitosEMaiusculas(int k) { return (k >= 'A' && k <= 'Z') ? k : soDigitos(k); }
int digitosEPonto(int k) { return (ehDigito(k) || k == '.' || k == 8 || k == 13) ? k : 0; }

RegraTecla seguirPara(QWidget *proximo, RegraTecla resto) {
    return [proximo, resto = std::move(resto)](int k) {
        if (k != 13) return resto(k);
        if (proximo->isEnabled()) proximo->setFocus();
        return k;
    };
}

}  // namespace korv
