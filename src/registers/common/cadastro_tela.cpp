#include "registers/common/cadastro_tela.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "core/duplicidade.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/rotinas_abertas.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace korv {

namespace {

// Gives the search its share of the operation row only while the help line
// beside it is hidden.
class FaixaDaAjuda : public QObject {
public:
    FaixaDaAjuda(QBoxLayout *linha, QWidget *ajuda, QWidget *pesquisa)
        : QObject(ajuda), m_linha(linha), m_ajuda(ajuda), m_pesquisa(pesquisa) {
        ajustar();
    }
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) ajustar();
        return false;
    }

private:
    void ajustar() { m_linha->setStretchFactor(m_pesquisa, m_ajuda->isHidden() ? 2 : 0); }
    QBoxLayout *m_linha;
    QWidget *m_ajuda, *m_pesquisa;
};

// A command button that shows plainly when it holds the keyboard focus: the
// style's own hint is a faint outline, and Enter on an unseen "Cancelar"
// dropped an include. The frame is drawn over the button, so its size and
// look are otherwise the style's.
class BotaoComando : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *e) override {
        QPushButton::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(corFocoBotao(), 2));
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

}  // namespace

QColor corFocoBotao() { return QColor(0, 0, 128); }

QString chaveDoBotao(const QPushButton *b) {
    const QVariant chave = b->property("chaveBotao");
    return chave.isValid() ? chave.toString() : b->objectName();
}

void TelaCadastro::porNaBarra(QPushButton *b, QPushButton *depois) {
    if (auto *barra = qobject_cast<QBoxLayout *>(layout()->itemAt(0)->layout()))
        barra->insertWidget(barra->indexOf(depois) + 1, b);
}

TelaCadastro::TelaCadastro(const PerfilCadastro &perfil, QWidget *parent) : TelaCiclo(parent), m_perfil(perfil) {
    setWindowTitle(perfil.tituloDesenho);
    resize(800, 600);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    auto bt = [&](const char *nome, const QString &capt) {
        auto *b = new BotaoComando(capt, this);
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
        return b;
    };
    BtExcluir = bt("BtExcluir", QStringLiteral("&Excluir"));
    BTALTERAR = bt("BTALTERAR", QStringLiteral("&Alterar"));
    BTCancel = bt(perfil.nomeCancelar.toLatin1().constData(), QStringLiteral("&Cancelar"));
    BTVER = bt("BTVER", QStringLiteral("VER"));
    BtSalvar = bt("BtSalvar", QStringLiteral("&Salvar"));
    BTPESQUISAR = bt("BTPESQUISAR", QStringLiteral("&Pesquisar"));
    BTCADASTRAR = bt("BTCADASTRAR", QStringLiteral("&Cadastrar ") + QString(perfil.substantivo.left(1)) +
                                        perfil.substantivo.mid(1).toLower());
    for (int i = 0; i < perfil.ordemBotoes.size(); ++i)
        if (auto *b = findChild<QPushButton *>(perfil.ordemBotoes.at(i), Qt::FindDirectChildrenOnly)) {
            barra->removeWidget(b);
            barra->insertWidget(i, b);
        }
    // The file import's buttons of a member that imports nothing show in no
    // mode: they keep no place in the row.
    if (!perfil.operacoes.importar)
        for (QPushButton *b : {BTVER, BTCADASTRAR}) {
            barra->removeWidget(b);
            b->hide();
        }
    for (const QStringList &lugar : perfil.botoesNoMesmoLugar) {
        // One cell holds them all; the one a mode shows stands there.
        auto *celula = new QGridLayout;
        celula->setContentsMargins(0, 0, 0, 0);
        int onde = -1;
        for (const QString &nome : lugar)
            if (auto *b = findChild<QPushButton *>(nome, Qt::FindDirectChildrenOnly); b && barra->indexOf(b) >= 0) {
                if (onde < 0) onde = barra->indexOf(b);
                barra->removeWidget(b);
                celula->addWidget(b, 0, 0);
            }
        if (onde >= 0) barra->insertLayout(onde, celula);
        else delete celula;
    }
    barra->addStretch();
    BTAJUDA = bt("BTAJUDA", QStringLiteral("AJUDA"));
    BTSAIR = bt("BTSAIR", QStringLiteral("&Sair"));
    for (auto it = perfil.dicasBotoes.cbegin(); it != perfil.dicasBotoes.cend(); ++it)
        if (auto *b = findChild<QPushButton *>(it.key(), Qt::FindDirectChildrenOnly)) b->setToolTip(it.value());
    v->addLayout(barra);
    // What the screen carries and no mode shows stays out of every row.
    for (const auto &b : perfil.botoesNuncaMostrados) {
        QPushButton *w = kit::botao(this, b.first, b.second);
        w->hide();
        if (perfil.dicasBotoes.contains(b.first)) w->setToolTip(perfil.dicasBotoes.value(b.first));
        if (b.first == QLatin1String("BTCONSULTA"))
            connect(w, &QPushButton::clicked, this, [this] {
                rotina("BTCONSULTA_Click", [this] {
                    if (m_perfil.acaoConsulta == PerfilCadastro::AcaoConsulta::Encerrar)
                        rotina("ENCERRAR_TELA", [this] { BTSAIR_Click(); });
                    else
                        rotina("CARREGAR_DADOS", [] {});
                });
            });
    }
    if (!perfil.quadroMovimento.isEmpty() || perfil.quadroMovimentoVazio) {
        QFrame *q = kit::moldura(this, "Framovimento");
        for (const QString &n : perfil.quadroMovimento) {
            if (n.startsWith(QLatin1String("LBL"))) kit::rotulo(q, n);
            else kit::botao(q, n, QString());
        }
        q->hide();
    }

    FRAOPCAO = new QGroupBox(QStringLiteral("SELECIONE"), this);
    FRAOPCAO->setObjectName(QStringLiteral("FRAOPCAO"));
    auto *ho = new QHBoxLayout(FRAOPCAO);
    auto *esq = new QVBoxLayout;
    LBLSELECAOVISIVEL = new QLabel(FRAOPCAO);
    LBLSELECAOVISIVEL->setObjectName(QStringLiteral("LBLSELECAO"));
    LBLSELECAOVISIVEL->setStyleSheet(QStringLiteral("background-color: #c0ffc0"));
    esq->addWidget(LBLSELECAOVISIVEL);
    esq->addWidget(CMBSEL);
    // The operation box gives up some of its width to a search beside it
    // rather than widen the window; alone it shows its longest option whole.
    CMBSEL->setMinimumWidth(kit::px(2700));
    if (perfil.letrasOperacao > 0) {
        CMBSEL->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        CMBSEL->setMinimumContentsLength(perfil.letrasOperacao);
    }
    // The caption and the operation combo keep their place at the frame's
    // top whatever the help text beside them needs.
    esq->addStretch(1);
    ho->addLayout(esq);
    LBLAJUDA = new QLabel(FRAOPCAO);
    LBLAJUDA->setObjectName(QStringLiteral("LBLAJUDA"));
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setStyleSheet(QStringLiteral("background-color: ") + perfil.corAjuda);
    GRIDDADOS = new FlexGrid(this);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    if (perfil.colunaFixaNaGrade) GRIDDADOS->setFixedCols(1);
    pesquisa = new PesquisaCadastro(perfil, GRIDDADOS, FRAOPCAO);
    if (perfil.ordemNaBarra) {
        // Before the stretch that keeps the help and exit buttons at the right.
        pesquisa->FRAORDEN->setParent(this);
        barra->insertWidget(barra->indexOf(BTAJUDA) - 1, pesquisa->FRAORDEN);
    }
    // The buttons take the member's own object names once every step that
    // finds them by the shared name is done; the button step reads that name
    // from them (chaveDoBotao).
    for (auto it = perfil.nomesDosBotoes.cbegin(); it != perfil.nomesDosBotoes.cend(); ++it)
        if (auto *b = findChild<QPushButton *>(it.key(), Qt::FindDirectChildrenOnly)) {
            b->setProperty("chaveBotao", it.key());
            b->setObjectName(it.value());
        }
    if (perfil.ajudaNaPesquisa) {
        // The help line over the search frames, both beside the operation.
        auto *dir = new QVBoxLayout;
        dir->addWidget(LBLAJUDA);
        dir->addWidget(pesquisa, 1);
        ho->addLayout(dir, 1);
    } else {
        ho->addWidget(LBLAJUDA, 1);
        ho->addWidget(pesquisa, 2);
    }
    // The search kind stands under the operation; the search frames take
    // the rest of the operation frame.
    esq->insertWidget(2, pesquisa->CMBOPCAO, 0, Qt::AlignLeft);
    // The help line and the search take the rest of the row one at a time:
    // the search, empty while the help shows, leaves it the whole width.
    if (!perfil.ajudaNaPesquisa) LBLAJUDA->installEventFilter(new FaixaDaAjuda(ho, LBLAJUDA, pesquisa));
    FRAOPCAO->hide();
    v->addWidget(FRAOPCAO);

    m_area = new QWidget(this);
    auto *va = new QVBoxLayout(m_area);
    va->setContentsMargins(0, 0, 0, 0);
    va->addWidget(GRIDDADOS);
    TABGERAL = new TabStrip(m_area);
    TABGERAL->setObjectName(QStringLiteral("TABGERAL"));
    va->addWidget(TABGERAL);
    v->addWidget(m_area, 1);

    menu = new QMenu(this);
    menu->setObjectName(perfil.menu);

    pesquisa->tratar = [this](const char *l, const char *r, std::function<void()> f) { tratar(l, r, f); };
    pesquisa->aplicarCriterio = [this] {
        const QString s = CMBSEL->currentText();
        if (m_perfil.operacoes.criteriosForaDaInclusao) return !m_perfil.ehInclusaoEscolhida(s, LBLPSE);
        // Every operation that lists records for a choice narrows them by the
        // criterion: consult, maintenance and the dismissal.
        const qint32 desligar = m_perfil.operacoes.desligar;
        return m_perfil.ehConsulta(s, LBLPSE) || m_perfil.ehManutencao(s, LBLPSE) ||
               (desligar && !LBLPSE.isEmpty() && LBLPSE.toInt() == desligar);
    };
    connect(pesquisa, &PesquisaCadastro::botaoPesquisar, BTPESQUISAR, &QWidget::setVisible);
    digitacaoDaOperacao(m_perfil.operacoes.digitavel ? DigitacaoOperacao::Aceita : DigitacaoOperacao::Recusada);

    connect(BTCancel, &QPushButton::clicked, this, [this] { BTCancel_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] { BTAJUDA_Click(); });
    if (m_perfil.ajudaDaTabela) BTAJUDA->setProperty("semAjuda", true);
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluir_Click(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
}

QSet<QString> &TelaCadastro::rotinasSemCodigo() {
    static QSet<QString> s;
    return s;
}

void TelaCadastro::rotina(int codigo, const char *nome, const std::function<void()> &f) {
    const QByteArray local = m_perfil.localErro(codigo).toUtf8();
    const RotinaAberta aberta;
    tratar(local.constData(), nome, f);
}

void TelaCadastro::rotina(const char *nome, const std::function<void()> &f) {
    const QString n = QString::fromUtf8(nome);
    if (rotinasAbertas() > 0 && !m_perfil.rotinas.contains(n) && !m_perfil.locaisProprios.contains(n)) {
        f();
        return;
    }
    TelaCiclo::rotina(nome, f);
}

void TelaCadastro::rotina(const char *local, const char *nome, const std::function<void()> &f) {
    const RotinaAberta aberta;
    tratar(local, nome, f);
}


bool TelaCadastro::gravarNumaTransacao(Conexao &c, int rotinaInicial, const char *nomeInicial,
                                       const std::function<void(const EtapaGravacao &)> &escrever,
                                       const std::function<void()> &desfeito) {
    int codigo = rotinaInicial;
    // A copy of the name: the writer's text may be gone by the time a
    // failure is reported.
    QString nome = QString::fromUtf8(nomeInicial);
    const EtapaGravacao etapa = [&](int r, const char *n) {
        codigo = r;
        nome = QString::fromUtf8(n);
    };
    std::exception_ptr falha;
    QString duplicado;
    bool recusada = false;
    try {
        GuardaDocumento guarda(c);
        // Run again whole on a deadlock: the document searched again, every
        // writer from its start.
        emTransacao(c, [&] {
            duplicado = guarda.conferir();
            if (duplicado.isEmpty()) escrever(etapa);
        });
    } catch (const AlteracaoRecusada &) {
        recusada = true;
    } catch (...) {
        falha = std::current_exception();
    }
    if (recusada) {
        // Another station changed what this alteration writes: nothing
        // written, and the record is shown as it now stands.
        if (desfeito) desfeito();
        MsgBox(MENSAGEM_REGISTRO_ALTERADO);
        FLAG_CONSISTE = QStringLiteral("VER");
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
        return false;
    }
    if (!falha && !duplicado.isEmpty()) {
        // Another station saved the document since the check: nothing written.
        if (desfeito) desfeito();
        MsgBox(duplicado);
        FLAG_CONSISTE = QStringLiteral("VER");
        return false;
    }
    if (!falha) return true;
    if (desfeito) desfeito();
    tratar(m_perfil.localErro(codigo), nome, [&] { std::rethrow_exception(falha); });
    return false;
}

bool TelaCadastro::modoEh(std::initializer_list<const char *> modos) const {
    for (const char *m : modos)
        if (LBLPROCESSO == QString::fromUtf8(m)) return true;
    return false;
}

void TelaCadastro::Form_Load() {
    rotina("Form_Load", [this] {
        // At the desktop's top left, 12000 by 9000 twips, at every load.
        move(0, 0);
        tamanhoExterno(12000, 9000);
        if (m_perfil.atualNaCarga) TELA_ATUAL = m_perfil.nomeTela;
        LBLFORMULARIO = m_perfil.nomeTela;
        if (!m_perfil.prontaNaCarga.isEmpty()) TELA_PRONTA = m_perfil.prontaNaCarga;
        if (m_perfil.origemNaCarga) TELA_ORIGEM = TELA_CHAMADORA;
        if (m_perfil.modoOrigemNaCarga) MODO_TELA_ORIGEM = MODO_TELA_SALVO;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaCadastro::aoEscolherOperacao(qint32 pse) {
    rotina("CMBSEL_Click", [&] {
        const OperacoesCadastro &o = m_perfil.operacoes;
        const QString texto = CMBSEL->currentText();
        auto eh = [&](qint32 numero, const QString &t) { return o.porTexto ? (!t.isEmpty() && texto == t) : pse == numero; };
        if (eh(o.incluir, o.textoIncluir)) LBLPROCESSO = QStringLiteral("INCLUIR");
        else if (o.informarDemais) LBLPROCESSO = QStringLiteral("INFORMAR");
        else if (o.importar && pse == o.importar) LBLPROCESSO = QStringLiteral("VISUALIZAR");
        else if (eh(o.consultar, o.textoConsultar)) LBLPROCESSO = QStringLiteral("CONSULTAR");
        else if (eh(o.reparar, o.textoManutencao)) LBLPROCESSO = QStringLiteral("REPARAR");
        else if (o.informar && pse == o.informar) LBLPROCESSO = QStringLiteral("INFORMAR");
        else if (o.desligar && pse == o.desligar) LBLPROCESSO = QStringLiteral("DESLIGAR");
        m_operacaoNova = true;
        INICIAR_TELA();
        m_operacaoNova = false;
    });
}

void TelaCadastro::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [this] {
        const QList<QPushButton *> todos = findChildren<QPushButton *>();
        auto mostra = [&](const QStringList &nomes) {
            for (QPushButton *b : todos)
                if (nomes.contains(chaveDoBotao(b))) b->show();
        };
        for (QPushButton *b : todos)
            if (m_perfil.botoesOcultos.contains(chaveDoBotao(b))) b->hide();
        for (const BotoesModo &m : m_perfil.botoes) {
            if (!m.modos.contains(LBLPROCESSO)) continue;
            mostra(m.botoes);
            const OperacoesCadastro &o = m_perfil.operacoes;
            const bool manutencao = o.manutencaoPeloNumero ? !LBLPSE.isEmpty() && LBLPSE.toInt() == o.reparar
                                                           : m_perfil.ehManutencao(CMBSEL->currentText(), LBLPSE);
            if (manutencao) mostra(m.naManutencao);
            return;
        }
    });
}

void TelaCadastro::DEFINIR_FORMULARIO() {
    rotina("DEFINIR_FORMULARIO", [this] {
        for (const auto &p : m_perfil.titulos) {
            const QString origem = p.first.isEmpty() ? LBLFORMULARIO : p.first;
            if (TELA_ORIGEM == origem) {
                setWindowTitle(p.second);
                return;
            }
        }
    });
}

void TelaCadastro::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    // Under the help line the search takes room only while it searches.
    if (m_perfil.ajudaNaPesquisa) pesquisa->setVisible(modoEh({"CONSULTAR", "REPARAR", "DESLIGAR", "INFORMAR"}));
    for (QWidget *w : std::initializer_list<QWidget *>{pesquisa->FRAGRID, pesquisa->FRAPESQUISAR, pesquisa->FRAORDEN,
                                                       pesquisa->FRACIDADEBAIRRO, pesquisa->CMBOPCAO, GRIDDADOS, TABGERAL})
        w->hide();
    if (modoEh({"INICIAR"})) {
        DEFINIR_FORMULARIO();
        GRIDDADOS->show();
        CMBSEL->setEnabled(true);
        FRAOPCAO->show();
        LBLAJUDA->show();
        rotina("AJUSTAR_GRIDSELRAZAO", [this] { pesquisa->AJUSTAR_GRIDSELRAZAO(); });
        // The save or cancel button that held the focus is hidden: the next
        // choice is an operation, not the help button that came after it.
        CMBSEL->setFocus();
    } else if (modoEh({"CONSULTAR", "REPARAR", "DESLIGAR", "INFORMAR"})) {
        FRAOPCAO->show();
        if (!m_perfil.ajudaNaPesquisa) LBLAJUDA->hide();
        pesquisa->CMBOPCAO->show();
        pesquisa->CMBOPCAO->setCurrentText(QStringLiteral("DIRETO GRID"));
        rotina("CmbOpcao_Click", [this] { pesquisa->CmbOpcao_Click(); });
        GRIDDADOS->show();
        rotina("AJUSTAR_GRIDSELRAZAO", [this] { pesquisa->AJUSTAR_GRIDSELRAZAO(); });
    }
}

void TelaCadastro::BTCancel_Click() {
    rotina("BTCancel_Click", [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaCadastro::BTSAIR_Click() {
    rotina("BTSAIR_Click", [this] {
        // The panel's automatic exit counts again only where the member's
        // exit says so; the others leave the flag as their load left it.
        if (!m_perfil.prontaAoSair.isEmpty()) TELA_PRONTA = m_perfil.prontaAoSair;
        descarregar();
    });
}

void TelaCadastro::BTALTERAR_Click() {
    rotina("BtAlterar_Click", [this] {
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

void TelaCadastro::BTPESQUISAR_Click() {
    rotina("BTPESQUISAR_Click", [this] {
        rotina("CARREGAR_GRIDSELRAZAO", [this] { pesquisa->CARREGAR_GRIDSELRAZAO(); });
        BTPESQUISAR->hide();
    });
}

void TelaCadastro::BTAJUDA_Click() {
    // The screen framework shows the help hub under this screen's display
    // name; a member whose table places the help routine shows it here.
    rotina("BTAJUDA_Click", [this] {
        if (!m_perfil.ajudaDaTabela) return;
        if (!m_perfil.ajudaCadastro.isEmpty()) AJUDA_CADASTRO = m_perfil.ajudaCadastro;
        if (m_perfil.ajudaSoComOrigem) {
            abrirTela(QStringLiteral("SIS_FRMAJUDA"));
            return;
        }
        if (m_perfil.contextoAjuda.isEmpty()) {
            abrirAjuda();
            return;
        }
        TELA_ATUAL = m_perfil.contextoAjuda;
        TELA_ORIGEM = TELA_ATUAL;
        abrirTela(QStringLiteral("SIS_FRMAJUDA"));
    });
}

void TelaCadastro::GRIDDADOS_Click() {
    rotina("GRIDDADOS_Click", [this] {
        // A click on the title row selects nothing, but where the member
        // takes the title of an empty grid as its key: its display then
        // finds no record to show.
        const bool vazia = GRIDDADOS->Rows() <= GRIDDADOS->FixedRows();
        if (GRIDDADOS->Row() < GRIDDADOS->FixedRows() && !(vazia && m_perfil.tituloDaGradeSeleciona)) return;
        LBLCRS = GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0);
        if (LBLCRS.isEmpty()) return;
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
        // The list hides with the focus it held: the alter button takes it,
        // where Space or Enter acts on the record shown.
        if (QWidget *f = focusWidget(); modoEh({"SEL"}) && (!f || !f->isVisible()) && BTALTERAR->isVisible() &&
                                        BTALTERAR->isEnabled())
            BTALTERAR->setFocus();
    });
}

void TelaCadastro::BtSalvar_Click() {
    rotina("BTSALVAR_Click", [this] {
        if (m_perfil.atualAoSalvar) TELA_ATUAL = m_perfil.nomeTela;
        if (!modoEh({"INCLUIR", "ALTERAR", "INCLUIR_FILIAL", "ALTERAR_FILIAL", "ENCERRAR_DESLIGAR"})) return;
        const bool incluindo = modoEh({"INCLUIR"});
        FLAG_CONSISTE.clear();
        esquecerDocumentoVerificado();
        rotina("CONSISTE", [this] { CONSISTE(); });
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        GRAVAR();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        // The include's notice follows the screen's next state: the start
        // laid out again, or the screen closed.
        const QString msg = incluindo ? mensagemAposIncluir() : QString();
        if (m_perfil.textos.mantemAposSalvar ||
            (LBLFORMULARIO != TELA_ORIGEM && m_perfil.textos.mantemAposSalvarChamado)) {
            // The opener reads what was saved from the screen as it stands.
        } else if (LBLFORMULARIO == TELA_ORIGEM || !m_perfil.textos.fechaAposSalvarChamado) {
            LBLPROCESSO = QStringLiteral("INICIAR");
            INICIAR_TELA();
        } else {
            rotina("CARREGAR_DADOS", [this] { BTSAIR_Click(); });
        }
        if (!msg.isEmpty()) MsgBox(msg);
    });
}

void TelaCadastro::BtExcluir_Click() {
    rotina("btexcluir_Click", [this] {
        const TextosCadastro &t = m_perfil.textos;
        const QString antes = LBLPROCESSO;
        if (t.excluirReinicia) LBLPROCESSO = QStringLiteral("EXCLUIR");
        if (MsgBox(t.perguntaExcluir, Botoes::SimNao, Icone::Nenhum, t.tituloExcluir) != Resposta::Sim) {
            if (t.recusaExcluirVolta) LBLPROCESSO = antes;
            return;
        }
        banco(QStringLiteral("KORVANDE"))
            .executar(QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE CRS = ?").arg(m_perfil.tabela),
                      {LBLCRS.toLongLong()});
        if (t.excluirReinicia) BTCancel_Click();
    });
}

void TelaCadastro::mouseReleaseEvent(QMouseEvent *e) {
    // A member without a popup menu does nothing on a right-click.
    if (m_perfil.menu.isEmpty()) return;
    if (e->button() == Qt::RightButton && !childAt(e->position().toPoint())) menu->popup(e->globalPosition().toPoint());
}

}  // namespace korv
