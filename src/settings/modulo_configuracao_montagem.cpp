// The layout of a module settings page from its profile: its elements,
// the rows' check boxes, the controls' signals and what each shows or hides.
#include "settings/modulo_configuracao.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/tabstrip.h"
#include "session/painel_arquivos.h"
#include "settings/modulo_configuracao_dados.h"
#include "settings/modulo_configuracao_texto.h"
#include "ui/kit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

using namespace modulos;

namespace {

// A box's own key rule: the typed characters it discards. Keys that type
// no character (Enter, Backspace, the arrows) always pass.
class FiltroTeclas : public QObject {
public:
    FiltroTeclas(Teclas t, QObject *pai) : QObject(pai), m_teclas(t) {}
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return false;
        // The box's key handler runs under the screen's failure handler.
        bool descarta = false;
        executarProtegido(o, o->objectName() + QStringLiteral("_KeyPress"), [&] { descarta = descartar(e); });
        return descarta;
    }

private:
    bool descartar(QEvent *e) const {
        auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
        // A digits-only box takes, of the keys that are no printed character,
        // Enter and Backspace alone: no paste, copy, cut or undo by keys. Tab,
        // Delete and the cursor keys type nothing and pass (Delete may come
        // with the text of its control character).
        if (m_teclas == Teclas::Digitos) {
            const int tecla = k->key();
            if (tecla == Qt::Key_Delete) return false;
            const bool deixa = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Backspace ||
                               tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab;
            if (!deixa && (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy) ||
                           k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Undo) ||
                           (t.size() == 1 && t[0] < QLatin1Char(' '))))
                return true;
        }
        if (t.size() != 1 || t[0] < QLatin1Char(' ')) return false;
        const QChar c = t[0];
        // Only "0" to "9": a digit of another script is no digit of an amount.
        const bool algarismo = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        switch (m_teclas) {
        case Teclas::SemPonto:
            return c == QLatin1Char('.');
        case Teclas::DigitosEVirgula:
            return !algarismo && c != QLatin1Char(',');
        case Teclas::Digitos:
            return !algarismo;
        }
        return false;
    }

    Teclas m_teclas;
};

}  // namespace

void ModuloConfiguracao::montar() {
    QHash<QString, QLayout *> layouts;
    montarElementos(layouts);
    montarCaixasLinhas(layouts);
    for (auto it = layouts.begin(); it != layouts.end(); ++it)
        if (auto *v = qobject_cast<QVBoxLayout *>(it.value())) v->addStretch(1);
    LBLREGISTRO = c<QLabel>("LBLREGISTRO");
    if (m_modulo.faixa) {
        const QStringList nomes = txt(m_modulo.faixa).split(u'|');
        QFrame *f = kit::moldura(this, nomes.value(0), {.forma = QFrame::Box});
        QLabel *r = kit::rotulo(f, nomes.value(1));
        (new QHBoxLayout(f))->addWidget(r);
        if (auto *raiz = qobject_cast<QBoxLayout *>(layout())) raiz->insertWidget(0, f);
        manterForaDaRolagem(f);
        f->hide();
        controles.insert(nomes.value(0), f);
        controles.insert(nomes.value(1), r);
        m_faixa = f;
    }
    for (int i = 0; i < m_modulo.nListas; ++i)
        if (m_modulo.listas[i].mantemTexto)
            if (auto *cb = c<QComboBox>(m_modulo.listas[i].combo)) cb->setEditText(txt(m_modulo.listas[i].texto));
    ligarControles();
}

void ModuloConfiguracao::montarElementos(QHash<QString, QLayout *> &layouts) {
    QHash<QString, TabStrip *> abas;
    abas.insert(QStringLiteral("TABGERAL"), TABGERAL);
    QSet<QString> comAbas;  // frames that hold a tab strip
    // The options of one frame exclude each other, and only each other: an
    // option group in a frame inside it is a group of its own, and a click
    // on the chosen option keeps it chosen.
    QHash<QString, QButtonGroup *> grupos;
    for (int i = 0; i < m_modulo.nElementos; ++i)
        if (m_modulo.elementos[i].tipo == Elem::Abas) comAbas.insert(txt(m_modulo.elementos[i].pai));
    QHash<QString, QHBoxLayout *> filas;  // the row of columns of a frame
    QHBoxLayout *ultimoCampo = nullptr;   // the row of the last field, for a code label beside it
    bool campoComSobra = false;           // that row ends in the room left over (a field under its caption)
    QWidget *ultimaOpcao = nullptr;       // the last option or check box placed, for a field beside it
    for (int i = 0; i < m_modulo.nElementos; ++i) {
        const Elemento &e = m_modulo.elementos[i];
        const QString nome = txt(e.nome), pai = txt(e.pai), legenda = txt(e.legenda);
        QWidget *w = nullptr;
        QLayout *destino = layouts.value(pai);
        switch (e.tipo) {
        case Elem::Aba: {
            // The page holds its settings frame, which the modes show and
            // switch on and off (the page itself belongs to its tab strip).
            auto *pagina = new QWidget;
            auto *v = new QVBoxLayout(pagina);
            v->setContentsMargins(2, 2, 2, 2);
            QWidget *quadro = e.titulo ? new QGroupBox(txt(e.titulo), pagina) : new QWidget(pagina);
            auto *vq = new QVBoxLayout(quadro);
            vq->setContentsMargins(4, 4, 4, 4);
            v->addWidget(quadro);
            abas.value(pai.isEmpty() ? QStringLiteral("TABGERAL") : pai)->addTab(pagina, legenda);
            layouts.insert(nome, vq);
            w = quadro;
            if (!comAbas.contains(nome)) m_quadros << quadro;
            destino = nullptr;
            break;
        }
        case Elem::Abas: {
            auto *t = new TabStrip;
            abas.insert(nome, t);
            w = t;
            break;
        }
        case Elem::Quadro: {
            auto *g = new QGroupBox(legenda);
            layouts.insert(nome, new QVBoxLayout(g));
            w = g;
            break;
        }
        case Elem::Texto:
        case Elem::Combo: {
            QWidget *campo;
            if (e.tipo == Elem::Texto) {
                campo = new QLineEdit;
                campo->setMinimumWidth(160);
            } else {
                auto *cb = new QComboBox;
                cb->setEditable(true);
                // A typed text is no item: Enter picks only a listed name.
                cb->setInsertPolicy(QComboBox::NoInsert);
                cb->setMinimumWidth(220);
                // A list under its heading keeps its width whatever its items.
                if (e.acima) cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                campo = cb;
            }
            campo->setObjectName(nome);
            controles.insert(nome, campo);
            auto *linha = new QWidget;
            QHBoxLayout *h;
            if (e.acima) {
                // The caption over the field, the field and its code label under it.
                auto *v = new QVBoxLayout(linha);
                v->setContentsMargins(0, 0, 0, 0);
                v->setSpacing(1);
                if (!legenda.isEmpty()) v->addWidget(kit::elementoLBL(new QLabel(legenda, linha), e.lbl));
                h = new QHBoxLayout;
                v->addLayout(h);
                h->addWidget(campo);
                h->addStretch(1);
            } else {
                h = new QHBoxLayout(linha);
                h->setContentsMargins(0, 0, 0, 0);
                if (!legenda.isEmpty()) {
                    auto *r = kit::elementoLBL(new QLabel(legenda, linha), e.lbl);
                    r->setWordWrap(legenda.size() > 60);
                    h->addWidget(r, 1);
                }
                h->addWidget(campo, legenda.isEmpty() ? 1 : 0);
            }
            ultimoCampo = h;
            campoComSobra = e.acima;
            auto *caixa = qobject_cast<QBoxLayout *>(destino);
            if (e.aoLadoDaOpcao && caixa && ultimaOpcao && caixa->indexOf(ultimaOpcao) >= 0) {
                // The option and the field on one line, in the option's place.
                const int lugar = caixa->indexOf(ultimaOpcao);
                caixa->removeWidget(ultimaOpcao);
                h->insertWidget(0, ultimaOpcao);
                caixa->insertWidget(lugar, linha);
            } else if (destino) {
                destino->addWidget(linha);
            }
            continue;
        }
        case Elem::Caixa: {
            auto *cx = new QCheckBox(legenda);
            cx->setChecked(e.marcado);
            w = cx;
            break;
        }
        case Elem::Opcao: {
            auto *o = new QRadioButton(legenda);
            o->setChecked(e.marcado);
            QButtonGroup *&g = grupos[pai];
            if (!g) g = new QButtonGroup(this);
            g->addButton(o);
            w = o;
            break;
        }
        case Elem::Rotulo: {
            auto *r = new QLabel(legenda);
            if (e.unidade && ultimoCampo) {
                ultimoCampo->insertWidget(campoComSobra ? ultimoCampo->count() - 1 : ultimoCampo->count(), r);
                destino = nullptr;
            } else if (e.aoLado && ultimoCampo) {
                // A small bordered white label for the code of the item chosen.
                r->setFrameShape(QFrame::Box);
                r->setAutoFillBackground(true);
                QPalette branco = r->palette();
                branco.setColor(r->backgroundRole(), Qt::white);
                r->setPalette(branco);
                r->setMinimumWidth(kit::px(700));
                r->setAlignment(Qt::AlignCenter);
                ultimoCampo->insertWidget(campoComSobra ? ultimoCampo->count() - 1 : ultimoCampo->count(), r);
                destino = nullptr;
            } else {
                r->setWordWrap(true);
            }
            w = r;
            break;
        }
        case Elem::Coluna: {
            QHBoxLayout *&fila = filas[pai];
            if (!fila) {
                auto *g = new QWidget;
                fila = new QHBoxLayout(g);
                fila->setContentsMargins(0, 0, 0, 0);
                if (destino) destino->addWidget(g);
            }
            auto *coluna = new QWidget;
            auto *v = new QVBoxLayout(coluna);
            v->setContentsMargins(0, 0, 0, 0);
            fila->addWidget(coluna, 1);
            layouts.insert(nome, v);
            w = coluna;
            destino = nullptr;
            break;
        }
        case Elem::Unidades:
            w = new ListaUnidades;
            break;
        case Elem::Pastas: {
            auto *l = new ListaPastas;
            // A few folders in sight, so that three pickers fit side by side on a page.
            l->setMinimumHeight(kit::px(900));
            l->setMaximumHeight(kit::px(1500));
            w = l;
            break;
        }
        case Elem::Oculto: {
            auto *r = new QLabel;
            r->setVisible(false);
            w = r;
            break;
        }
        }
        w->setObjectName(nome);
        if (e.dica) w->setToolTip(txt(e.dica));
        if (!nome.isEmpty()) controles.insert(nome, w);
        if (destino) destino->addWidget(w);
        if (e.tipo == Elem::Opcao || e.tipo == Elem::Caixa) ultimaOpcao = w;
        if (e.tipo == Elem::Oculto || e.oculto) w->setVisible(false);
    }
}

// The operation kinds switched per row, in two columns.
void ModuloConfiguracao::montarCaixasLinhas(const QHash<QString, QLayout *> &layouts) {
    const CaixasLinhas *cl = m_modulo.linhas;
    if (!cl) return;
    QLayout *destino = layouts.value(txt(cl->pai));
    auto *grade = new QWidget;
    auto *h = new QHBoxLayout(grade);
    QVBoxLayout *col[2] = {new QVBoxLayout, new QVBoxLayout};
    h->addLayout(col[0]);
    h->addLayout(col[1]);
    const int meio = (cl->n + 1) / 2;
    for (int n = 1; n <= cl->n; ++n) {
        auto *cx = new QCheckBox(txt(cl->legendas[n - 1]));
        const QString nome = txt(cl->prefixo) + QString::number(n);
        cx->setObjectName(nome);
        cx->setChecked(cl->marcadas[n - 1]);
        controles.insert(nome, cx);
        col[n <= meio ? 0 : 1]->addWidget(cx);
    }
    col[0]->addStretch(1);
    col[1]->addStretch(1);
    if (destino) destino->addWidget(grade);
}

// Choosing a drive moves its folder list to the drive; every change of the
// folder list's path shows the full path in its label. A drive that cannot
// be read leaves the list where it was, and a path longer than its column
// holds leaves the label as it was (the server would refuse it).
void ModuloConfiguracao::ligarSeletores() {
    for (int i = 0; i < m_modulo.nSeletores; ++i) {
        const SeletorPasta &sp = m_modulo.seletores[i];
        auto *unidades = qobject_cast<ListaUnidades *>(controles.value(txt(sp.unidades)));
        auto *pastas = qobject_cast<ListaPastas *>(controles.value(txt(sp.pastas)));
        auto *rotulo = c<QLabel>(sp.rotulo);
        if (!unidades || !pastas || !rotulo) continue;
        int maximo = 0;
        for (int k = 0; k < m_modulo.nLigacoes; ++k)
            if (txt(m_modulo.ligacoes[k].controle) == txt(sp.rotulo)) maximo = m_modulo.ligacoes[k].maximo;
        const QString mudaUnidade = txt(sp.unidades) + QStringLiteral("_Change");
        const QString mudaPasta = txt(sp.pastas) + QStringLiteral("_Change");
        connect(unidades, &ListaUnidades::Change, this, [this, unidades, pastas, mudaUnidade] {
            tratar(localDaRotina(mudaUnidade), mudaUnidade, [&] {
                const QDir raiz(unidades->Drive());
                if (raiz.exists() && raiz.isReadable()) pastas->setPath(raiz.absolutePath());
            });
        });
        connect(pastas, &ListaPastas::Change, this, [this, pastas, rotulo, maximo, mudaPasta] {
            tratar(localDaRotina(mudaPasta), mudaPasta, [&] {
                const QString caminho = QDir::toNativeSeparators(pastas->Path());
                if (maximo <= 0 || caminho.size() <= maximo) rotulo->setText(caminho);
            });
        });
    }
}

void ModuloConfiguracao::ligarControles() {
    ligarSeletores();
    // The boxes with a key rule of their own.
    for (int i = 0; i < m_modulo.nTeclas; ++i)
        if (QWidget *w = controles.value(txt(m_modulo.teclas[i].controle)))
            w->installEventFilter(new FiltroTeclas(m_modulo.teclas[i].teclas, w));
    // Binding behaviour of the controls.
    const QStringList semRotina = txt(m_modulo.semRotina).split(u'|', Qt::SkipEmptyParts);
    for (int i = 0; i < m_modulo.nLigacoes; ++i) {
        const Ligacao &l = m_modulo.ligacoes[i];
        // A folder path keeps its letters as typed: folder names tell case apart.
        if (l.tipo == Liga::Pasta)
            if (QWidget *w = controles.value(txt(l.controle))) manterComoDigitado(w);
        // A box stored as typed (a folder too), and the typed text of a list
        // stored as its text, hold no more than the column: the server would
        // refuse a longer text and the program would end.
        if ((l.tipo == Liga::Texto || l.tipo == Liga::Pasta || l.tipo == Liga::Combo) && l.maximo > 0) {
            QWidget *w = controles.value(txt(l.controle));
            auto *e = qobject_cast<QLineEdit *>(w);
            if (auto *cb = qobject_cast<QComboBox *>(w)) e = cb->lineEdit();
            if (e) e->setMaxLength(l.maximo);
        }
        if (semRotina.contains(txt(l.controle))) continue;
        // A list whose choice sets a code acts only on an item picked from
        // it: a typed name, confirmed or left, and the wheel pick nothing.
        if (l.tipo == Liga::Codigo || (l.tipo == Liga::ComboValor && l.rotulo))
            if (auto *cb = c<QComboBox>(l.controle)) escolhaSoPelaLista(cb);
        if (l.tipo == Liga::Codigo)
            if (auto *cb = c<QComboBox>(l.controle))
                connect(cb, &QComboBox::activated, this, [this, &l](int) { escolherCodigo(l); });
        // A fixed list whose chosen item shows its code in a label.
        if (l.tipo == Liga::ComboValor && l.rotulo)
            if (auto *cb = c<QComboBox>(l.controle))
                connect(cb, &QComboBox::activated, this, [this, &l, cb](int) {
                    protegidoClique(l, [&] {
                        for (const auto &[texto, valor] : pares(l.valores))
                            if (texto == cb->currentText()) {
                                c<QLabel>(l.rotulo)->setText(valor);
                                anotarCodigo(l.controle);
                            }
                    });
                });
    }
    // The lists that a switch fills when it is clicked.
    for (int i = 0; i < m_modulo.nListas; ++i) {
        const Lista &l = m_modulo.listas[i];
        if (!l.aoEscolher) continue;
        if (auto *b = c<QAbstractButton>(l.aoEscolher))
            connect(b, &QAbstractButton::clicked, this, [this, &l] { encherLista(l); });
    }
    // Frames that follow a switch; a combo's, only an item chosen (typing
    // into it moves nothing).
    for (int i = 0; i < m_modulo.nVisibilidades; ++i) {
        const Visibilidade &v = m_modulo.visibilidades[i];
        QWidget *w = controles.value(txt(v.controle));
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // Of a pair of options, the one chosen runs its own click handler:
            // the other one's clearing runs nothing.
            auto *par = qobject_cast<QAbstractButton *>(controles.value(txt(v.par)));
            connect(b, &QAbstractButton::toggled, this, [this, par](bool ligado) {
                if (!par || ligado || !par->isChecked()) aplicarVisibilidade();
            });
            if (par)
                connect(par, &QAbstractButton::toggled, this, [this](bool ligado) {
                    if (ligado) aplicarVisibilidade();
                });
            if (QWidget *foco = controles.value(txt(v.foco)))
                connect(b, &QAbstractButton::clicked, this, [foco](bool ligado) {
                    if (ligado) foco->setFocus();
                });
        } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
            // So does a list whose choice shows or hides frames.
            escolhaSoPelaLista(cb);
            if (v.naEscolha) {
                // What a pick brings up comes where its place stood empty:
                // the fields below stay under the pointer.
                for (const QString &a : partes(v.alvos))
                    if (QWidget *alvo = controles.value(a)) kit::manterLugar(alvo);
                connect(cb, &QComboBox::activated, this, [this, &v, cb](int) {
                    if (!cb->currentText().isEmpty()) mostrarAlvos(v, true);
                });
            } else
                connect(cb, &QComboBox::activated, this, [this](int) { aplicarVisibilidade(); });
        }
    }
}

void ModuloConfiguracao::aplicarVisibilidade() {
    for (int i = 0; i < m_modulo.nVisibilidades; ++i) {
        const Visibilidade &v = m_modulo.visibilidades[i];
        if (v.naEscolha) continue;
        QWidget *w = controles.value(txt(v.controle));
        bool ligado = false;
        QString t;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            ligado = b->isChecked();
        } else {
            if (auto *cb = qobject_cast<QComboBox *>(w)) t = cb->currentText();
            else if (auto *r = qobject_cast<QLabel *>(w)) t = r->text();
            if (t.isEmpty() && !v.vazioConta) continue;
            ligado = confere(t, txt(v.valor));
        }
        mostrarAlvos(v, ligado);
    }
}

void ModuloConfiguracao::mostrarAlvos(const Visibilidade &v, bool ligado) {
    bool mudou = false;
    for (const QString &a : partes(v.alvos))
        if (QWidget *alvo = controles.value(a)) {
            mudou = mudou || alvo->isHidden() == ligado;
            alvo->setVisible(ligado);
        }
    // A frame shown or hidden on a page behind another, or before the tabs
    // are shown, leaves the page's layout measuring it as it was: the window
    // would keep room for a frame gone, or squeeze the one come. Every part
    // is measured again.
    if (mudou)
        for (QWidget *w : findChildren<QWidget *>()) w->updateGeometry();
}

bool ModuloConfiguracao::protegidoClique(const Ligacao &l, const std::function<void()> &f) {
    if (!l.clique) return tratar(local(R_CARREGAR), QStringLiteral("CMB_Click"), f);
    return tratar(localDaRotina(txt(l.clique)), txt(l.clique), f);
}

void ModuloConfiguracao::escolherCodigo(const Ligacao &l) {
    protegidoClique(l, [&] {
        auto *cb = c<QComboBox>(l.controle);
        if (cb->currentText().isEmpty()) return;
        if (l.itens) {
            // Fixed items: another text keeps the code the label holds.
            for (const auto &[texto, valor] : pares(l.itens))
                if (texto == cb->currentText()) {
                    c<QLabel>(l.rotulo)->setText(valor);
                    anotarCodigo(l.controle);
                }
            encherFiltradas(txt(l.rotulo));
            aplicarVisibilidade();
            return;
        }
        Conexao &con = banco(txt(l.bancoBusca ? l.bancoBusca : m_modulo.banco));
        const QVariant v = lerColunaPorChave(con, txt(l.tabela), txt(l.colCodigo), txt(l.colNome), cb->currentText());
        FECHAR_CONEXAO();
        // A name not found gives the code 0, or keeps the code where the
        // screen says so.
        if (v.isValid() && !v.isNull()) {
            c<QLabel>(l.rotulo)->setText(v.toString());
            anotarCodigo(l.controle);
        } else if (!l.mantemCodigo) {
            c<QLabel>(l.rotulo)->setText(QStringLiteral("0"));
            anotarCodigo(l.controle);
        }
        encherFiltradas(txt(l.rotulo));
        aplicarVisibilidade();
    });
}

}  // namespace korv
