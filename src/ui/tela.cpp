#include "ui/tela.h"

#include "core/catalogo.h"
#include "platform/area_trabalho.h"
#include "platform/dialogs.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"
#include "ui/rotinas_abertas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <QShortcutEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace korv {

Tela::Tela(QWidget *parent) : QDialog(parent), CMBSEL(new QComboBox(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    CMBSEL->setObjectName(QStringLiteral("CMBSEL"));
    digitacaoDaOperacao(DigitacaoOperacao::Aceita);
    connect(CMBSEL, &QComboBox::activated, this, [this](int) { CMBSEL_Click(); });
    qApp->installEventFilter(this);
}

Tela::~Tela() { qApp->removeEventFilter(this); }

void Tela::descarregar() {
    close();
    // A screen that was never shown still goes (close() alone would not
    // delete a hidden widget).
    deleteLater();
}

void Tela::digitacaoDaOperacao(DigitacaoOperacao d) {
    m_digitacaoOperacao = d;
    const QString texto = CMBSEL->currentText();
    if (d != DigitacaoOperacao::Aceita) {
        CMBSEL->setEditable(false);
        return;
    }
    if (!CMBSEL->isEditable()) {
        // The typing box handed to the combo directly, with a completer of
        // its own that the box lets go below: made editable through
        // setEditable, the combo builds its list's pop-up and a completer
        // over its options at once, a few tenths of a millisecond of every
        // screen's opening; the pop-up is now built when first opened.
        auto *campo = new QLineEdit(CMBSEL);
        campo->setPalette(CMBSEL->palette());
        campo->setCompleter(new QCompleter(campo));
        CMBSEL->setLineEdit(campo);
    }
    // A typed text is only a text: no completion picks an option for it and
    // nothing typed joins the list.
    CMBSEL->setCompleter(nullptr);
    CMBSEL->setInsertPolicy(QComboBox::NoInsert);
    CMBSEL->setEditText(texto);
}

bool Tela::escolhaForaDaLista(const QComboBox *c, const QObject *o, const QEvent *e) {
    if (!c || (o != c && (!c->lineEdit() || o != c->lineEdit()))) return false;
    if (e->type() == QEvent::Wheel) return !c->view()->isVisible();
    if (e->type() != QEvent::KeyPress) return false;
    // Enter would take a typed text that matches an option as its choice.
    const int tecla = static_cast<const QKeyEvent *>(e)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

bool Tela::barrarNaOperacao(QObject *o, QEvent *e) const {
    if (o != CMBSEL && (!CMBSEL->lineEdit() || o != CMBSEL->lineEdit())) return false;
    if (escolhaForaDaLista(CMBSEL, o, e)) return true;
    if (e->type() != QEvent::KeyPress || m_digitacaoOperacao == DigitacaoOperacao::Aceita) return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // A list-only combo would pick the first option that begins with a
    // typed letter: every character is dropped, the list keys pass.
    return !k->text().isEmpty() && k->text().at(0).isPrint();
}

void Tela::IDENTIFICAR_FORMULARIO(int cfs) {
    LBLCFS = QString::number(cfs);
    // One read of the catalogue for the procedure and its options; a form
    // without a named procedure reads its not-found texts' code and their
    // options apart. Each option keeps its process code.
    IdentidadeFormulario id;
    const bool lidas = BUSCAR_IDENTIDADE_E_OPCOES(cfs, id, CMBSEL);
    if (!lidas) id = BUSCAR_IDENTIDADE_FORMULARIO(cfs);
    LBLSELECAO = id.nomeProcedimento;
    LBLPRC = QString::number(id.prc);
    if (!LBLPRC.isEmpty()) {
        if (!lidas)
            CARREGAR_COMBO_DOC(CMBSEL, QStringLiteral("korvande_doc_pse_processo"), QStringLiteral("SEL"),
                               QStringLiteral("PRC"), LBLPRC, QStringLiteral("PSE"));
        // The filled list shows no option as chosen until the user picks one.
        CMBSEL->setCurrentIndex(-1);
    }
}

qint32 Tela::processoDaOpcao(const QString &texto) const { return BUSCAR_PSE(texto); }

void Tela::CMBSEL_Click() {
    if (CMBSEL->currentText().isEmpty()) return;
    qint32 pse = 0;
    {
        const RotinaAberta aberta;
        tratar(localDaRotina(QStringLiteral("CMBSEL_Click")), QStringLiteral("CMBSEL_Click"),
               [&] { pse = processoDaOpcao(CMBSEL->currentText()); });
    }
    LBLPSE = QString::number(pse);
    aoEscolherOperacao(pse);
    emit operacaoEscolhida(pse);
}

void Tela::abrirAjuda() {
    const QString nome = LBLFORMULARIO.isEmpty() ? QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1)
                                                 : LBLFORMULARIO;
    TELA_ATUAL = nome;
    TELA_ORIGEM = nome;
    abrirTela(QStringLiteral("SIS_FRMAJUDA"));
}

void Tela::ligarAjuda() {
    m_ajudaLigada = true;
    for (QAbstractButton *b : findChildren<QAbstractButton *>()) {
        if (b->objectName().compare(QLatin1String("BTAJUDA"), Qt::CaseInsensitive) != 0) continue;
        // A help button that belongs to a screen nested in this one is wired by that screen.
        QWidget *dono = b->parentWidget();
        while (dono && !qobject_cast<Tela *>(dono)) dono = dono->parentWidget();
        if (dono != this || b->property("semAjuda").toBool()) continue;
        connect(b, &QAbstractButton::clicked, this, [this] {
            const QByteArray local = QStringLiteral("S-%1-00100").arg(LBLCFS, 4, QLatin1Char('0')).toLatin1();
            tratar(local.constData(), "BTAJUDA_Click", [this] { abrirAjuda(); });
        });
    }
}

Tela::Caixa Tela::caixaDe(QWidget *w) const {
    if (!w || (w != this && !isAncestorOf(w))) return Caixa::Livre;
    if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QTextEdit *>(w) && !qobject_cast<QPlainTextEdit *>(w) &&
        !qobject_cast<QAbstractSpinBox *>(w) && !qobject_cast<QComboBox *>(w))
        return Caixa::Livre;
    // An editable combo's line edit belongs to the combo.
    QWidget *dono = w;
    if (auto *cb = qobject_cast<QComboBox *>(w->parentWidget())) dono = cb;
    if (m_livres.contains(w) || m_livres.contains(dono)) return Caixa::Livre;
    return m_minusculas.contains(w) || m_minusculas.contains(dono) ? Caixa::Minuscula : Caixa::Maiuscula;
}

// The capital of a letter as the Windows code page has it: letter by
// letter, so none turns into two ("ß" stays "ß"), and a letter whose capital
// the code page lacks ("µ") keeps its own code.
static QString maiusculas(const QString &t) {
    QString r = t;
    for (QChar &c : r) {
        const QChar m = c.toUpper();
        const char16_t u = m.unicode();
        if (m != c && (u < 0x100 || u == 0x0152 || u == 0x0160 || u == 0x0178 || u == 0x017D)) c = m;
    }
    return r;
}

static QString naCaixa(const QString &t, bool minusculas) { return minusculas ? t.toLower() : maiusculas(t); }

// Text pasted into a multi-line box goes in with the box's letter case.
void Tela::colarNaCaixa(QWidget *w, Caixa c) {
    const QString texto = naCaixa(QGuiApplication::clipboard()->text(), c == Caixa::Minuscula);
    if (auto *te = qobject_cast<QTextEdit *>(w)) te->textCursor().insertText(texto);
    else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) pe->textCursor().insertText(texto);
}

// A line box puts in its letter case whatever the user changed in it:
// typed, pasted (keys, menu or mouse) or dropped text alike. The text it held
// before stays as it was.
void Tela::acompanharColagem(QWidget *w, Caixa c) {
    auto *le = qobject_cast<QLineEdit *>(w);
    if (auto *cb = qobject_cast<QComboBox *>(w)) le = cb->lineEdit();
    if (!le || c == Caixa::Livre || le->property("korvCaixa").toBool()) return;
    le->setProperty("korvCaixa", true);
    // The text before the user's change: every change, the program's own
    // included, leaves the box's text here once it is done.
    le->setProperty("korvAntes", le->text());
    QObject::connect(le, &QLineEdit::textChanged, le, [le] { le->setProperty("korvAntes", le->text()); });
    QObject::connect(le, &QLineEdit::textEdited, this, [this, le](const QString &texto) {
        const Caixa agora = caixaDe(le);
        if (agora == Caixa::Livre) return;
        // What the change put in lies between what it left alike at both ends.
        const QString antes = le->property("korvAntes").toString();
        qsizetype ini = 0;
        while (ini < antes.size() && ini < texto.size() && antes[ini] == texto[ini]) ++ini;
        qsizetype fim = 0;
        while (fim < antes.size() - ini && fim < texto.size() - ini &&
               antes[antes.size() - 1 - fim] == texto[texto.size() - 1 - fim])
            ++fim;
        const QString novo = texto.left(ini) +
                             naCaixa(texto.mid(ini, texto.size() - ini - fim), agora == Caixa::Minuscula) +
                             texto.right(fim);
        if (novo == texto) return;
        const int pos = le->cursorPosition();
        le->setText(novo);
        le->setCursorPosition(pos);
    });
}

void Tela::protegerExclusao() {
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (!b->objectName().contains(QLatin1String("excluir"), Qt::CaseInsensitive)) continue;
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFocusPolicy(Qt::ClickFocus);
        // After the delete question the button that held the focus before it
        // ("Alterar") would take the next Enter and open the record for a
        // change: the focus goes where Enter does nothing.
        QObject::connect(b, &QPushButton::clicked, this, [this] {
            auto *f = qobject_cast<QPushButton *>(focusWidget());
            if (!f || !f->autoDefault() || !isAncestorOf(f)) return;
            f->setDefault(false);
            setFocus(Qt::OtherFocusReason);
        });
    }
}

QAbstractButton *Tela::botaoSalvar() const {
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        if (b->text().remove(QLatin1Char('&')).compare(QLatin1String("Salvar"), Qt::CaseInsensitive) != 0) continue;
        QWidget *dono = b->parentWidget();
        while (dono && !qobject_cast<const Tela *>(dono)) dono = dono->parentWidget();
        if (dono == this) return b;
    }
    return nullptr;
}

namespace {
// The window manager's frame around a window not shown yet (a title bar and
// thin borders); a shown window reports its own.
QMargins molduraDe(const QWidget *w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    if (f != g) return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
    return {4, 30, 4, 4};
}
}  // namespace

void Tela::setVisible(bool visivel) {
    if (visivel && !isVisible() && isWindow()) caberNaArea();
    QDialog::setVisible(visivel);
}

void Tela::tamanhoExterno(int larguraTwips, int alturaTwips, bool fixo) {
    m_externo = QSize(kit::px(larguraTwips), kit::px(alturaTwips));
    m_externoFixo = fixo;
    aplicarExterno();
}

void Tela::aplicarExterno() {
    // Until the window exists no frame is known: the outside is the inside.
    const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    m_molduraUsada = m;
    QSize dentro(m_externo.width() - m.left() - m.right(), m_externo.height() - m.top() - m.bottom());
    // A window already cut to the desktop and scrolling keeps that cut.
    if (m_rolagem) dentro = dentro.boundedTo(size());
    if (m_externoFixo) setFixedSize(dentro);
    else resize(dentro);
}

bool Tela::event(QEvent *e) {
    const QEvent::Type tipo = e->type();
    // Anything else may end with the screen deleted.
    if (tipo != QEvent::Show && tipo != QEvent::Move && tipo != QEvent::Resize) return QDialog::event(e);
    const bool r = QDialog::event(e);
    // The window manager frames a window after it is shown (and may frame
    // it again): the inside then gives way to the frame, once per frame.
    if (!m_externo.isEmpty() && isWindow() && windowHandle() && windowHandle()->frameMargins() != m_molduraUsada)
        aplicarExterno();
    return r;
}

void Tela::manterForaDaRolagem(QWidget *w) { w->setProperty("foraDaRolagem", true); }

void Tela::caberNaArea() {
    if (m_rolagem || m_cabendo || !isWindow() || !layout()) return;
    const QRect area = areaDaTela(this);
    const QMargins m = molduraDe(this);
    const QSize limite(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    // The size the window takes when shown: its own once sized, else what
    // its contents ask for; never below their minimum.
    layout()->activate();
    QSize quer = testAttribute(Qt::WA_Resized) || isVisible() ? size() : sizeHint();
    quer = quer.expandedTo(minimumSizeHint()).expandedTo(minimumSize());
    if (quer.width() <= limite.width() && quer.height() <= limite.height()) return;
    m_cabendo = true;
    // The field that held the focus keeps it through the move.
    QPointer<QWidget> foco = focusWidget();
    // A bar that the screen keeps out of the scrolling part (its buttons)
    // stays where it was: those at the top above the scroll area, the
    // others below it.
    QList<QWidget *> acima, abaixo;
    if (auto *caixa = qobject_cast<QBoxLayout *>(layout())) {
        bool noTopo = true;
        for (int i = 0; i < caixa->count(); ++i) {
            QWidget *w = caixa->itemAt(i)->widget();
            const bool fora = w && w->property("foraDaRolagem").toBool();
            if (fora) (noTopo ? acima : abaixo) << w;
            else noTopo = false;
        }
        for (QWidget *w : acima + abaixo) caixa->removeWidget(w);
    }
    // The contents go into a scroll area that fills the window.
    auto *conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("conteudoRolado"));
    conteudo->setLayout(layout());
    auto *rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("rolagemTela"));
    rolagem->setFrameShape(QFrame::NoFrame);
    // The fields take the focus, not the area around them.
    rolagem->setFocusPolicy(Qt::NoFocus);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : acima) l->addWidget(w);
    l->addWidget(rolagem);
    for (QWidget *w : abaixo) l->addWidget(w);
    // Widgets added to a window already shown stay hidden until shown; the
    // fields moved in keep what they were (shown, or hidden by the screen).
    if (isVisible()) {
        conteudo->show();
        rolagem->show();
    }
    if (foco) foco->setFocus(Qt::OtherFocusReason);
    m_rolagem = rolagem;
    setMinimumSize(0, 0);
    // Room for the scroll bar beside the contents when only the height is cut.
    const int barra = rolagem->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize tamanho(qMin(quer.width() + (quer.height() > limite.height() ? barra : 0), limite.width()),
                        qMin(quer.height() + (quer.width() > limite.width() ? barra : 0), limite.height()));
    resize(tamanho);
    m_cabendo = false;
    if (isVisible()) manterNaArea();
}

void Tela::manterNaArea() {
    if (m_cabendo || !isWindow() || !isVisible()) return;
    const QRect area = areaDaTela(this);
    const QRect f = frameGeometry();
    if (area.contains(f)) return;
    // Kept where it stood, moved only as far as the area needs.
    const int x = qBound(area.left(), f.left(), qMax(area.left(), area.right() + 1 - f.width()));
    const int y = qBound(area.top(), f.top(), qMax(area.top(), area.bottom() + 1 - f.height()));
    if (x != f.left() || y != f.top()) move(x, y);
}

void Tela::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Tela::eventFilter(QObject *o, QEvent *e) {
    // Contents that grew past the desktop (a mode showing more frames) are
    // put in a scroll area then.
    if (e->type() == QEvent::Resize && o == this && isVisible()) {
        if (!m_rolagem) caberNaArea();
        manterNaArea();
    }
    if (e->type() == QEvent::Show && o == this) {
        if (!m_ajudaLigada) {
            ligarAjuda();
            protegerExclusao();
        }
        for (QLineEdit *le : findChildren<QLineEdit *>()) acompanharColagem(le, caixaDe(le));
    }
    // "&Salvar" and "&Sair" share their letter, so Alt+S only moved the focus
    // between the two: while a save button shows, the letter saves.
    if (e->type() == QEvent::Shortcut) {
        auto *s = static_cast<QShortcutEvent *>(e);
        auto *w = qobject_cast<QWidget *>(o);
        if (s->isAmbiguous() && s->key() == QKeySequence(Qt::ALT | Qt::Key_S) && w && isAncestorOf(w)) {
            if (QAbstractButton *salvar = botaoSalvar()) {
                salvar->click();
                return true;
            }
        }
        return false;
    }
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::Wheel) {
        if (barrarNaOperacao(o, e)) return true;
        for (const QPointer<QComboBox> &c : m_soPelaLista)
            if (escolhaForaDaLista(c, o, e)) return true;
    }
    if (e->type() == QEvent::FocusIn) {
        // Leaving such a list with a typed text that names an option would
        // take that option as a choice too (Qt's combo picks it when its line
        // edit ends its editing): the list keeps only the text. Done as the
        // list takes the focus, since a list may take typing only later.
        // The operation combo that takes typing is such a list too.
        auto soTexto = [o](QComboBox *c) {
            if (c && c->lineEdit() && (o == c || o == c->lineEdit()))
                QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
        };
        soTexto(CMBSEL);
        for (const QPointer<QComboBox> &c : m_soPelaLista) soTexto(c);
        auto *w = qobject_cast<QWidget *>(o);
        if (w) acompanharColagem(w, caixaDe(w));
        return false;
    }
    // A letter composed with a dead key reaches the box as a text commit,
    // not as a key: it takes the box's letter case too.
    if (e->type() == QEvent::InputMethod && !m_preenchendo) {
        auto *w = qobject_cast<QWidget *>(o);
        const Caixa caixa = caixaDe(w);
        auto *im = static_cast<QInputMethodEvent *>(e);
        if (caixa == Caixa::Livre || im->commitString().isEmpty()) return false;
        const QString novo = naCaixa(im->commitString(), caixa == Caixa::Minuscula);
        if (novo == im->commitString()) return false;
        QInputMethodEvent troca(im->preeditString(), im->attributes());
        troca.setCommitString(novo, im->replacementStart(), im->replacementLength());
        m_preenchendo = true;
        QApplication::sendEvent(w, &troca);
        m_preenchendo = false;
        return true;
    }
    if (e->type() != QEvent::KeyPress || m_preenchendo) return false;
    auto *w = qobject_cast<QWidget *>(o);
    const Caixa caixa = caixaDe(w);
    if (caixa == Caixa::Livre) return false;
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->matches(QKeySequence::Paste) && (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))) {
        const bool soLeitura = qobject_cast<QTextEdit *>(w) ? qobject_cast<QTextEdit *>(w)->isReadOnly()
                                                             : qobject_cast<QPlainTextEdit *>(w)->isReadOnly();
        if (soLeitura) return false;
        colarNaCaixa(w, caixa);
        return true;
    }
    const QString t = k->text();
    if (t.isEmpty() || !t[0].isLetter()) return false;
    const QString novo = naCaixa(t, caixa == Caixa::Minuscula);
    if (novo == t) return false;
    QKeyEvent troca(QEvent::KeyPress, k->key(), k->modifiers(), novo, k->isAutoRepeat(), k->count());
    m_preenchendo = true;
    QApplication::sendEvent(w, &troca);
    m_preenchendo = false;
    return true;
}

void primeiroNaOrdem(QWidget *w) {
    if (!w) return;
    QWidget *janela = w->window();
    if (janela == w || w->focusPolicy() == Qt::NoFocus) return;
    // The order starts at the window itself: `w` goes right after it. The
    // toolkit orders only controls that take focus, so the window takes it
    // for that one step.
    const Qt::FocusPolicy politica = janela->focusPolicy();
    janela->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(janela, w);
    janela->setFocusPolicy(politica);
}

void limitarTexto(QPlainTextEdit *caixa, int maximo) {
    QTextDocument *doc = caixa->document();
    QObject::connect(doc, &QTextDocument::contentsChange, caixa, [doc, maximo](int pos, int, int incluidos) {
        // The document counts a closing paragraph mark of its own.
        const int sobra = doc->characterCount() - 1 - maximo;
        if (sobra <= 0 || incluidos <= 0) return;
        // The end of what went in goes out again (never more than it); a whole
        // new text counts the closing mark too.
        const int fim = qMin(pos + incluidos, doc->characterCount() - 1);
        QTextCursor c(doc);
        c.setPosition(fim - qMin(sobra, incluidos));
        c.setPosition(fim, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    });
}

int mostrarModal(QDialog *t) { return dialogs().mostrarModal(t); }

QString rotinaDoSinal(const QObject *emissor, const QMetaMethod &sinal) {
    static const QHash<QByteArray, QString> eventos{
        {"clicked", QStringLiteral("Click")},         {"activated", QStringLiteral("Click")},
        {"triggered", QStringLiteral("Click")},       {"itemClicked", QStringLiteral("Click")},
        {"clicado", QStringLiteral("Click")},         {"toggled", QStringLiteral("Click")},
        {"itemDoubleClicked", QStringLiteral("DblClick")}, {"textChanged", QStringLiteral("Change")},
        {"textEdited", QStringLiteral("Change")},     {"currentIndexChanged", QStringLiteral("Change")},
        {"stateChanged", QStringLiteral("Click")},    {"returnPressed", QStringLiteral("KeyPress")},
        {"timeout", QStringLiteral("Timer")},
    };
    const QByteArray nome = sinal.name();
    const QString evento = eventos.value(nome, QString::fromLatin1(nome));
    const QString controle = emissor ? emissor->objectName() : QString();
    return controle.isEmpty() ? evento : controle + QLatin1Char('_') + evento;
}

int &rotinasAbertas() {
    static int n = 0;
    return n;
}

void executarProtegido(QObject *dono, const QString &rotina, const std::function<void()> &f) {
    Tela *tela = nullptr;
    for (QObject *o = dono; o && !tela; o = o->parent()) tela = qobject_cast<Tela *>(o);
    const RotinaAberta aberta;
    if (tela) {
        tela->tratar(tela->localDaRotina(rotina), rotina, f);
        return;
    }
    try {
        const TratadorEmCurso emCurso;
        f();
    } catch (const ProgramaEncerrado &) {
        throw;
    } catch (...) {
        LOCAL_ERRO.clear();
        ROTINA_ERRO = rotina;
        TRATAR_ERRO(QString(), QString());
    }
}

void TelaCiclo::rotina(const char *nome, const std::function<void()> &f) {
    const QString n = QString::fromUtf8(nome);
    const QByteArray local = localDe(n).toUtf8();
    const QByteArray recordado = nomeRecordado(n).toUtf8();
    const RotinaAberta aberta;
    tratar(local.constData(), recordado.constData(), f);
}

void TelaCiclo::INICIAR_TELA() {
    // The mode shows and hides its widgets one by one: the window's layout
    // waits for the last of them, or a passing state (the old mode's panels
    // beside the new mode's ones) would grow the window for good.
    QLayout *l = layout();
    const bool adiar = l && l->isEnabled();
    if (adiar) l->setEnabled(false);
    iniciarTela();
    if (adiar) {
        l->setEnabled(true);
        l->activate();
    }
}

void TelaCiclo::passoDoCiclo(const char *nome, const std::function<void()> &f) {
    if (m_guarda == Guarda::Passos) rotina(nome, f);
    else f();
}

void TelaCiclo::iniciarModo() {
    if (LBLPROCESSO != QLatin1String("INICIAR")) return;
    LIMPAR_CAMPOS();
    identificar();
}

void TelaCiclo::identificar() {
    passoDoCiclo("IDENTIFICAR_FORMULARIO", [this] { IDENTIFICAR_FORMULARIO(numeroFormulario()); });
    aposIdentificar();
}

void TelaCiclo::mostrarDadosDoModo() {
    if (LBLPROCESSO == QLatin1String("SEL")) MOSTRAR_DADOS();
}

void TelaCiclo::iniciarTela() {
    const auto ciclo = [this] {
        iniciarModo();
        passoDoCiclo("CARREGAR_COMBO", [this] { CARREGAR_COMBO(); });
        mostrarDadosDoModo();
        passoDoCiclo("MOSTRAR_OBJETOS", [this] { MOSTRAR_OBJETOS(); });
    };
    if (m_guarda == Guarda::Nenhuma) ciclo();
    else rotina("INICIAR_TELA", ciclo);
}

}  // namespace korv
