// The key rules, the handlers and the checks on leaving a field of the
// legal-entity register.
#include "registers/common/tela_entidade.h"

#include "core/banco.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/tela_entidade_dados.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace korv {

namespace {

// Runs `f` when the widget loses the focus.
class AoSair : public QObject {
public:
    AoSair(QWidget *w, std::function<void()> f) : QObject(w), m_f(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::FocusOut) {
            auto *fe = static_cast<QFocusEvent *>(e);
            if (fe->reason() != Qt::ActiveWindowFocusReason && fe->reason() != Qt::PopupFocusReason) m_f();
        }
        return false;
    }

private:
    std::function<void()> m_f;
};

// Runs `f` when a control of the same window is dropped onto the widget;
// drops from other programs are refused.
class AoSoltar : public QObject {
public:
    AoSoltar(QWidget *w, std::function<void()> f) : QObject(w), m_w(w), m_f(std::move(f)) {
        w->setAcceptDrops(true);
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::DragEnter && e->type() != QEvent::DragMove && e->type() != QEvent::Drop) return false;
        auto *de = static_cast<QDropEvent *>(e);
        auto *origem = qobject_cast<QWidget *>(de->source());
        if (!origem || origem->window() != m_w->window()) {
            de->ignore();
            return true;
        }
        de->acceptProposedAction();
        if (e->type() == QEvent::Drop) m_f();
        return true;
    }

private:
    QWidget *m_w;
    std::function<void()> m_f;
};

// A box whose member sets its own filter: none, the comma only, comma and
// full stop, the full stop only, or all but the digits.
RegraTecla filtro(FiltroTexto f, RegraTecla padrao) {
    switch (f) {
    case FiltroTexto::Livre: return [](int k) { return k; };
    case FiltroTexto::SemVirgula: return semVirgula;
    case FiltroTexto::SemVirgulaEPonto: return semVirgulaEPonto;
    case FiltroTexto::SemPonto: return semPonto;
    case FiltroTexto::SoDigitos: return soDigitos;
    case FiltroTexto::Nenhuma: return [](int) { return 0; };
    case FiltroTexto::Padrao: break;
    }
    return padrao;
}

}  // namespace

RegraTecla TelaEntidade::regraDaCaixa(QWidget *w, RegraTecla padrao) {
    const auto it = perfil().caixas.constFind(w->objectName());
    if (it == perfil().caixas.constEnd()) return padrao;
    const RegraCaixa r = *it;
    RegraTecla teclas = filtro(r.teclas, padrao);
    if (r.teclas == FiltroTexto::Nenhuma) return teclas;
    return [=, this](int k) {
        if (k != 13) return teclas(k);
        if (r.paginaEnter >= 0) {
            TABGERAL->setTab(r.paginaEnter);
            return k;
        }
        if (!r.enter) return padrao(k);
        if (r.enter->isEmpty()) return k;
        // The next box, with the pages that hold it brought forward.
        auto *proximo = findChild<QWidget *>(*r.enter);
        if (!proximo || proximo->isHidden() || !proximo->isEnabled()) return k;
        for (QWidget *c = proximo; c && c != this; c = c->parentWidget()) {
            auto *pilha = qobject_cast<QStackedWidget *>(c->parentWidget());
            if (!pilha) continue;
            if (auto *abas = qobject_cast<QTabWidget *>(pilha->parentWidget())) abas->setCurrentWidget(c);
            else pilha->setCurrentWidget(c);
        }
        proximo->setFocus();
        return k;
    };
}

void TelaEntidade::ligarRegras() {
    ligarTeclas();
    ligarCliques();
    ligarSaidas();
}

void TelaEntidade::ligarTeclas() {
    if (perfil().emailMinusculo) manterMinusculas(TXTEMAIL);
    // A next field that the member's layout hides or locks (a class set by
    // the species) hands Enter on to the following field, so the chain does
    // not stop on a target that cannot take the focus.
    auto enter = [this](QWidget *proximo, RegraTecla resto) {
        return [=, this](int k) {
            if (k == 13) {
                if (proximo && (!proximo->isVisibleTo(this) || !proximo->isEnabled())) focusNextChild();
                else if (proximo && proximo->isEnabled()) proximo->setFocus();
                return k;
            }
            return resto(k);
        };
    };
    auto abaEndereco = [this](RegraTecla resto) {
        return [=, this](int k) {
            if (k == 13) {
                TABGERAL->setTab(1);
                // The postal code is the address page's first entry; the
                // focus left on the hidden page would swallow what is typed.
                if (endPrincipal->MSKCEP->isEnabled()) endPrincipal->MSKCEP->setFocus();
                return k;
            }
            return resto(k);
        };
    };
    const PerfilCadastro &p = perfil();
    // The data boxes whose rule a member may set apart (`caixas`).
    auto regraTeclas = [this](QWidget *w, RegraTecla r) { korv::regraTeclas(w, regraDaCaixa(w, std::move(r))); };
    regraTeclas(TXTNOMECLIENTE, enter(TXTFANTASIA, semPonto));
    // The species combo's own rule, where the member gives it one.
    if (p.caixas.contains(CMBCADASTRO->objectName())) regraTeclas(CMBCADASTRO, [](int k) { return k; });
    regraTeclas(TXTFANTASIA, enter(TXTETIQUETA, semVirgulaEPonto));
    if (p.enterEtiqueta.isEmpty())
        regraTeclas(TXTETIQUETA, [f = filtro(p.teclasEtiqueta, semPonto)](int k) { return k == 13 ? k : f(k); });
    else
        regraTeclas(TXTETIQUETA, enter(findChild<QWidget *>(p.enterEtiqueta), filtro(p.teclasEtiqueta, semPonto)));
    regraTeclas(MSKCNPJ, enter(TXTIE, digitosEMaiusculas));
    regraTeclas(TXTIE, abaEndereco(filtro(p.teclasIE, digitosEPonto)));
    regraTeclas(MSKCPF, enter(TXTRG, soDigitos));
    regraTeclas(TXTRG, abaEndereco(filtro(p.teclasRG, soDigitos)));
    regraTeclas(endPrincipal->TXTNUMERO, enter(endPrincipal->CMBCOMPLEMENTO, semVirgulaEPonto));
    regraTeclas(endPrincipal->TXTCOMPLEMENTO, [](int k) { return k == 13 ? k : semVirgulaEPonto(k); });
    for (BlocoEndereco *b : {endEntrega, endFatura}) {
        if (!b) continue;
        regraTeclas(b->TXTNUMERO, [b](int k) {
            if (k == 13) {
                (b->CMBCOMPLEMENTO->currentText().isEmpty() ? static_cast<QWidget *>(b->CMBCOMPLEMENTO)
                                                            : static_cast<QWidget *>(b->TXTCOMPLEMENTO))
                    ->setFocus();
                return k;
            }
            return semVirgulaEPonto(k);
        });
        regraTeclas(b->MSKCNPJ, enter(b->TXTIE, digitosEMaiusculas));
    }
    if (endFatura) regraTeclas(endFatura->TXTIE, [](int k) { return k == 13 ? k : digitosEPonto(k); });
    regraTeclas(TXTCONTATOPRINCIPAL, enter(MSKTELEFONE, filtro(p.teclasContato, semVirgulaEPonto)));
    regraTeclas(MSKTELEFONE, enter(MSKFAX, soDigitos));
    regraTeclas(MSKFAX, enter(TXTEMAIL, soDigitos));
    // Enter in the e-mail box moves on to the record's next field: the one
    // after it on its page or, at the page's end, the first field of the
    // next page of the information tabs. The focus never wraps round to the
    // toolbar, whose Cancelar would take the next Enter and drop the record
    // being typed; with no field left it stays in the e-mail box.
    regraTeclas(TXTEMAIL, [this](int k) {
        if (k != 13) return semVirgula(k);
        for (QWidget *w = TXTEMAIL->nextInFocusChain(); w && w != TXTEMAIL; w = w->nextInFocusChain()) {
            if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QTabBar *>(w))
                continue;
            if (TABGERAL->isAncestorOf(w)) {
                w->setFocus(Qt::TabFocusReason);
                return k;
            }
            break;
        }
        for (int i = TABINFO->Tab() + 1; i < TABINFO->Tabs(); ++i) {
            if (!TABINFO->TabVisible(i) || !TABINFO->isTabEnabled(i)) continue;
            TABINFO->setTab(i);
            if (QWidget *w = primeiroCampo(TABINFO->widget(i))) focarCampo(w);
            break;
        }
        return k;
    });
    regraTeclas(MSKNIVER, [](int k) { return k == 13 ? k : soDigitos(k); });
    // The class is picked from its list: every key is dropped, Enter too.
    regraTeclas(CMBCLASSE, nenhuma);
    regraTeclas(CMBINDICADORIE, nenhuma);
    // A member's own box that no shared rule covers (the site) takes the
    // member's rule alone.
    static const QStringList comRegra{"TXTNOMECLIENTE", "TXTFANTASIA", "TXTETIQUETA", "MSKCNPJ",
                                      "TXTIE",          "MSKCPF",      "TXTRG",       "TXTCONTATOPRINCIPAL",
                                      "MSKTELEFONE",    "MSKFAX",      "TXTEMAIL",    "MSKNIVER"};
    for (auto it = p.caixas.constBegin(); it != p.caixas.constEnd(); ++it)
        if (!comRegra.contains(it.key()))
            if (auto *w = findChild<QWidget *>(it.key())) regraTeclas(w, [](int k) { return k; });
    for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura}) {
        if (!b) continue;
        if (p.listaDigitavel(b->CMBCOMPLEMENTO->objectName())) b->aceitarComplementoDigitado();
        else regraTeclas(b->CMBCOMPLEMENTO, nenhuma);
        // The country is picked from its list, unless the member lets it take typed text.
        if (b->CMBPAIS && !p.listaDigitavel(b->CMBPAIS->objectName())) regraTeclas(b->CMBPAIS, nenhuma);
    }
    listasTomamTexto();
}

void TelaEntidade::listasTomamTexto() {
    // The lists that take typed text (the member names them): one without a
    // key rule of its own gets one that passes every key and takes Enter, so
    // that Enter on a typed text picks nothing either.
    for (QComboBox *c : findChildren<QComboBox *>()) {
        if (!perfil().listaDigitavel(c->objectName())) continue;
        aceitarDigitacao(c);
        if (!temRegraTeclas(c)) korv::regraTeclas(c, qualquer);
    }
}

void TelaEntidade::ligarCliques() {
    auto clique = [this](QComboBox *c, const char *nome, void (TelaEntidade::*m)()) {
        connect(c, &QComboBox::activated, this, [=, this](int) { rotina(nome, [=, this] { (this->*m)(); }); });
    };
    clique(CMBCADASTRO, "CMBCADASTRO_Click", &TelaEntidade::CMBCADASTRO_Click);
    clique(CMBCLASSE, "CmbClasse_Click", &TelaEntidade::CmbClasse_Click);
    clique(CMBINDICADORIE, "CMBINDICADORIE_Click", &TelaEntidade::CMBINDICADORIE_Click);
    clique(CMBTIPORAZAO, "CMBTIPORAZAO_Click", &TelaEntidade::CMBTIPORAZAO_Click);
    clique(CMBRAZAOSOCIAL, "CMBRAZAOSOCIAL_Click", &TelaEntidade::CMBRAZAOSOCIAL_Click);
    clique(CMBESPECIE, "CMBESPECIE_Click", &TelaEntidade::CMBESPECIE_Click);
    if (!perfil().textos.avisoSoltar.isEmpty())
        new AoSoltar(FRACLIENTE, [this] { rotina("FRACLIENTE_DragDrop", [this] { FRACLIENTE_DragDrop(); }); });
    clique(CMBATUACAO, "CMBATUACAO_Click", &TelaEntidade::CMBATUACAO_Click);
    clique(CMBATIVIDADE, "CMBATIVIDADE_Click", &TelaEntidade::CMBATIVIDADE_Click);
    if (perfil().opcoesIEComAcao) {
        connect(OPTIE, &QRadioButton::clicked, this, [this] { rotina("OPTIE_Click", [this] { OPTIE_Click(); }); });
        connect(OPTISENTO, &QRadioButton::clicked, this,
                [this] { rotina("OPTISENTO_Click", [this] { OPTISENTO_Click(); }); });
    }
    if (CHKEND_ENTREGAIGUAL)
        connect(CHKEND_ENTREGAIGUAL, &QCheckBox::stateChanged, this,
                [this](int) { rotina("CHKEND_ENTREGAIGUAL_Click", [this] { CHKEND_ENTREGAIGUAL_Click(); }); });
    if (CHKEND_FATIGUAL)
        connect(CHKEND_FATIGUAL, &QCheckBox::stateChanged, this,
                [this](int) { rotina("CHKEND_FATIGUAL_Click", [this] { CHKEND_FATIGUAL_Click(); }); });
    connect(BTCONFIRMAR_RS, &QPushButton::clicked, this,
            [this] { rotina("BTCONFIRMAR_RS_Click", [this] { BTCONFIRMAR_RS_Click(); }); });
    connect(BTCANCELAR_RS, &QPushButton::clicked, this,
            [this] { rotina("BTCANCELAR_RS_Click", [this] { BTCANCELAR_RS_Click(); }); });
    connect(listas->BTTELEFONE, &QPushButton::clicked, this,
            [this] { rotina("BTTELEFONE_Click", [this] { BTTELEFONE_Click(); }); });
    connect(listas->BTCOMUNICACAO, &QPushButton::clicked, this,
            [this] { rotina("BTCOMUNICAÇÃO_Click", [this] { BTCOMUNICACAO_Click(); }); });
    connect(listas->BTCONTATO, &QPushButton::clicked, this,
            [this] { rotina("BTCONTATO_Click", [this] { BTCONTATO_Click(); }); });
    connect(BTCADASTRAR, &QPushButton::clicked, this, [this] { rotina("BTCADASTRAR_Click", [this] { BTCADASTRAR_Click(); }); });
    connect(BTVER, &QPushButton::clicked, this, [this] { rotina("BTVER_Click", [this] { BTVER_Click(); }); });
}

void TelaEntidade::ligarSaidas() {
    const PerfilCadastro &p = perfil();
    // Checks on leaving a field.
    if (p.cnpjAoSair) aoSair(MSKCNPJ, "MSKCNPJ_LostFocus", [this] { documentoAoSair(MSKCNPJ, true); });
    if (p.cpfAoSair) aoSair(MSKCPF, "MSKCPF_LostFocus", [this] { documentoAoSair(MSKCPF, false); });
    if (p.ieAoSair)
        aoSair(TXTIE, "TXTIE_LostFocus",
               [this] { inscricaoAoSair(TXTIE, endPrincipal->LBLUF->text(), endPrincipal->LBLCMUN); });
    if (endEntrega && p.documentosExtrasAoSair) {
        aoSair(endEntrega->MSKCNPJ, "MSKCNPJ_EE_LostFocus", [this] { documentoAoSair(endEntrega->MSKCNPJ, true); });
        aoSair(endEntrega->TXTIE, "TXTIE_EE_LostFocus",
               [this] { inscricaoAoSair(endEntrega->TXTIE, endEntrega->LBLUF->text(), endEntrega->LBLCMUN); });
    }
    if (endFatura && p.documentosExtrasAoSair) {
        aoSair(endFatura->MSKCNPJ, "MSKCNPJ_EF_LostFocus", [this] { documentoAoSair(endFatura->MSKCNPJ, true); });
        aoSair(endFatura->TXTIE, "TXTIE_EF_LostFocus",
               [this] { inscricaoAoSair(endFatura->TXTIE, endFatura->LBLUF->text(), endFatura->LBLCMUN); });
    }
    // Values another record of the table already carries: a warning only.
    const TextosCadastro &tx = perfil().textos;
    const struct {
        QWidget *w;
        const char *rotina, *coluna;
        const QString &mensagem;
        bool vazioTambem;  // an empty value is looked up too
    } repetidos[] = {{TXTNOMECLIENTE, "TXTNOMECLIENTE_LostFocus", "RAZAO_SOCIAL", tx.dupNome, false},
                     {TXTFANTASIA, "TXTFANTASIA_LostFocus", "FANTASIA", tx.dupFantasia, false},
                     {TXTETIQUETA, "TXTETIQUETA_LostFocus", "ETIQUETA", tx.dupEtiqueta, true},
                     {MSKTELEFONE, "MSKTELEFONE_LostFocus", "TELEFONE", tx.dupTelefone, false},
                     {MSKFAX, "MSKFAX_LostFocus", "FAX", tx.dupFax, false}};
    for (const auto &r : repetidos) {
        if (r.mensagem.isEmpty()) continue;
        QWidget *w = r.w;
        const QString coluna = QString::fromLatin1(r.coluna), mensagem = r.mensagem;
        const bool vazio = r.vazioTambem;
        aoSair(w, r.rotina, [=, this] {
            auto *m = qobject_cast<MaskEdBox *>(w);
            const bool emBranco = m ? m->Text() == m->textoVazio() : static_cast<QLineEdit *>(w)->text().isEmpty();
            if (vazio || !emBranco) duplicadoAoSair(w, coluna, mensagem);
        });
    }
    aoSair(TXTEMAIL, "TXTEMAIL_LostFocus", [this] {
        if (!perfil().emailAoSair) {
            // Only the repeated e-mail is told; the text stays as typed.
            if (!perfil().textos.dupEmail.isEmpty() && !TXTEMAIL->text().isEmpty())
                duplicadoAoSair(TXTEMAIL, QStringLiteral("EMAIL"), perfil().textos.dupEmail);
            return;
        }
        // An empty box is refused as well: where the member has a message, it shows.
        if (!servicos::VALIDAR_EMAIL(TXTEMAIL->text())) {
            TXTEMAIL->clear();
            if (!perfil().textos.emailInvalido.isEmpty()) MsgBox(perfil().textos.emailInvalido);
            return;
        }
        if (!perfil().textos.dupEmail.isEmpty())
            duplicadoAoSair(TXTEMAIL, QStringLiteral("EMAIL"), perfil().textos.dupEmail);
    });
}

void TelaEntidade::aoSair(QWidget *w, const char *rotina, std::function<void()> f) {
    new AoSair(w, [this, rotina, f] {
        const QString nome = QString::fromUtf8(rotina);
        if (!perfil().rotinasSoRegistradas.contains(nome)) {
            this->rotina(rotina, f);
            return;
        }
        // A failure here is only stored; the user goes on with the screen.
        try {
            f();
        } catch (const ProgramaEncerrado &) {
            throw;
        } catch (...) {
            LOCAL_ERRO = perfil().local(nome);
            ROTINA_ERRO = perfil().nomeRecordado(nome);
        }
    });
}

QString TelaEntidade::documentoInvalido(bool cnpj) {
    return QStringLiteral("O %1 INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                          "VERIFIQUE O NUMERO INFORMADO")
        .arg(cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
}

void TelaEntidade::documentoAoSair(MaskEdBox *m, bool cnpj) {
    if (m->Text() == m->textoVazio()) return;
    const bool ok = cnpj ? servicos::VALIDAR_CNPJ(m->Text()) : servicos::VALIDAR_CPF(m->Text());
    if (ok) return;
    MsgBox(documentoInvalido(cnpj));
    m->setMaskText(m->textoVazio());
    // The focus goes back to the box with its page in front, once the focus
    // change that left it is over, wherever the key that left it sent it.
    QTimer::singleShot(0, m, [this, m] { focarNaSuaPagina(m); });
}

void TelaEntidade::inscricaoAoSair(QLineEdit *ie, const QString &uf, const QString &cmun) {
    // A member whose every class keeps the company's boxes checks the
    // registration in every class.
    const bool empresaOuTodaClasse =
        CMBCLASSE->currentText() == QLatin1String("PESSOA JURIDICA") || perfil().documentosDaEmpresaEmTodaClasse;
    if (!empresaOuTodaClasse || uf.isEmpty() || cmun.isEmpty() || ie->text().isEmpty()) return;
    // An exempt firm's "ISENTO" passes in every state, as it does at the save.
    if (ie->text() == QLatin1String("ISENTO") ||
        servicos::VALIDAR_INSCRICAO_ESTADUAL(uf, ie->text(), cmun.toLongLong()))
        return;
    if (perfil().ieRecusadaAoSairEsvazia)
        ie->clear();
    else
        MsgBox(QStringLiteral("INSCRIÇÃO ESTADUAL INFORMADA NÃO E VALIDA!-POR FAVOR VERIFIQUE O NUMERO DIGITADO"));
    if (ie->isEnabled()) ie->setFocus();
}

void TelaEntidade::duplicadoAoSair(QWidget *w, const QString &coluna, const QString &mensagem) {
    QString valor;
    if (auto *m = qobject_cast<MaskEdBox *>(w)) valor = m->Text();
    else if (auto *t = qobject_cast<QLineEdit *>(w)) valor = t->text();
    const std::optional<qint64> exceto =
        modoEh({"ALTERAR"}) ? std::optional<qint64>(LBLCRS.toLongLong()) : std::nullopt;
    if (valorJaCadastrado(banco(QStringLiteral("KORVANDE")), perfil().tabela, coluna, valor, exceto)) MsgBox(mensagem);
}

}  // namespace korv
