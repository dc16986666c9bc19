#include "registers/common/tela_entidade.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/registro_telas.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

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

QLineEdit *texto(QWidget *p, const char *nome, int max) {
    auto *t = new QLineEdit(p);
    t->setObjectName(QString::fromLatin1(nome));
    if (max) t->setMaxLength(max);
    return t;
}

MaskEdBox *mascara(QWidget *p, const char *nome, const char *m) {
    auto *b = new MaskEdBox(p);
    b->setObjectName(QString::fromLatin1(nome));
    b->setMask(QString::fromLatin1(m));
    return b;
}

QComboBox *combo(QWidget *p, const char *nome) {
    auto *c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QLabel *rotulo(QWidget *p, const char *nome) {
    auto *l = new QLabel(p);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

}  // namespace


TelaEntidade::TelaEntidade(const PerfilCadastro &perfil) : TelaCadastro(perfil) {
    setObjectName(perfil.classeTela);
    montarDados();
    montarEnderecos();
    montarOutros();
    montarNfe();
    if (!perfil.textos.abaOutros.isEmpty()) {
        PAGINAOUTROS = new QWidget(TABGERAL);
        PAGINAOUTROS->setObjectName(QStringLiteral("PAGINAOUTROS"));
        (new QVBoxLayout(PAGINAOUTROS))->addStretch(1);
        m_abaOutros = TABGERAL->addTab(PAGINAOUTROS, perfil.textos.abaOutros);
    }
    // A page clicked forward starts at its first field: the one it last
    // focused (the last box of the contacts) would take the next typing.
    for (TabStrip *abas : {TABGERAL, TABCADENDERECO, TABINFO}) abas->setFocoNaPaginaClicada(true);
    if (perfil.itensMenu.contains(QLatin1String("CEP"))) {
        auto *cep = menu->addAction(QStringLiteral("CADASTRO CEP"));
        cep->setObjectName(perfil.menu + QStringLiteral("_CEP"));
        connect(cep, &QAction::triggered, this, [this] { rotina("MNU_CEP_Click", [] { abrirCadastroCep(); }); });
    }
    if (perfil.itensMenu.contains(QLatin1String("CONTATO"))) {
        auto *ct = menu->addAction(QStringLiteral("CADASTRO CONTATO"));
        ct->setObjectName(perfil.menu + QStringLiteral("_CONTATO"));
        connect(ct, &QAction::triggered, this, [this] {
            rotina("MNU_CONTATO_Click", [] {
                TELA_PRONTA = QStringLiteral("NAO");
                TELA_CHAMADORA = QStringLiteral("CADASTRO CONTATO");
                abrirContatosGeral();
            });
        });
    }
}

void TelaEntidade::adicionarNaPaginaOutros(QWidget *w) {
    if (!PAGINAOUTROS) return;
    auto *v = static_cast<QVBoxLayout *>(PAGINAOUTROS->layout());
    w->setParent(PAGINAOUTROS);
    v->insertWidget(v->count() - 1, w);
    w->show();
}

// The extra page shows with the record's other pages, locked as they are.
void TelaEntidade::mostrarPaginaOutros(bool habilitada) {
    if (!PAGINAOUTROS) return;
    TABGERAL->setTabVisible(m_abaOutros, true);
    PAGINAOUTROS->setEnabled(habilitada);
}

void TelaEntidade::iniciar() {
    // A member that does not place the field of activity or the species
    // leaves them off the screen.
    for (QWidget *w : std::initializer_list<QWidget *>{CMBATUACAO, CMBESPECIE})
        if (w->parentWidget() == this) w->hide();
    montarRelacionamento();
    for (const auto &f : perfil().blocosTela) adicionarBloco(f(*this));
    ligarRegras();
    receber();
    Form_Load();
}

TelaEntidade::~TelaEntidade() {
    const QString nome = perfil().nomeTela;
    Receptores<ListaFones>::remover(nome, this);
    Receptores<ListaComunicacoes>::remover(nome, this);
    Receptores<ListaContatos>::remover(nome, this);
    Receptores<ReceptorFilial>::remover(nome, this);
    Receptores<ReceptorCep>::remover(nome, this);
}

// The sub-screens and the branch selector call back under the display name.
void TelaEntidade::receber() {
    const QString nome = perfil().nomeTela;
    Receptores<ListaFones>::registrar(nome, this);
    Receptores<ListaComunicacoes>::registrar(nome, this);
    Receptores<ListaContatos>::registrar(nome, this);
    Receptores<ReceptorFilial>::registrar(nome, this);
    Receptores<ReceptorCep>::registrar(nome, this);
}

BlocoEndereco *TelaEntidade::bloco(EnderecoCep e) const {
    switch (e) {
    case EnderecoCep::Principal: return endPrincipal;
    case EnderecoCep::Entrega: return endEntrega;
    case EnderecoCep::Fatura: return endFatura;
    }
    return endPrincipal;
}

QString TelaEntidade::idCep(EnderecoCep endereco) const { return bloco(endereco)->LBLIDcep; }

void TelaEntidade::definirIdCep(EnderecoCep endereco, const QString &idCep) {
    bloco(endereco)->LBLIDcep = idCep;
}

void TelaEntidade::receberFilial(const EscolhaFilial &escolha) {
    rotina("CMBCADASTRO_Click", [&] {
        if (modoEh({"INCLUIR_FILIAL"})) {
            LBLMATRIZ = escolha.matriz.isEmpty() ? escolha.nome : escolha.matriz;
            // The new branch is saved under its head office's key.
            LBLCMZ = escolha.cmz;
            CmbClasse_Click();
            CMBCLASSE->setEnabled(false);
            OPTIE->setChecked(true);
            OPTIE_Click();
        } else {
            CMBESPECIE->setCurrentIndex(-1);
            if (modoEh({"REPARAR"})) CMBCADASTRO->setEnabled(false);
        }
    });
}

void TelaEntidade::montarDados() {
    const TextosCadastro &tx = perfil().textos;
    FRACLIENTE = new QGroupBox(tx.quadroDados, TABGERAL);
    FRACLIENTE->setObjectName(perfil().quadroDadosNome);
    auto *g = gradeDados = new QGridLayout(FRACLIENTE);
    int r = 0;
    auto linha = [&](const QString &cap, const QString &dica, QWidget *w, QWidget *w2 = nullptr, QWidget *w3 = nullptr) {
        auto *c = new QLabel(cap, FRACLIENTE);
        c->setToolTip(dica);
        g->addWidget(c, r, 0);
        g->addWidget(w, r, 1);
        if (w2) g->addWidget(w2, r, 2);
        if (w3) g->addWidget(w3, r, 3);
        ++r;
        return c;
    };
    LBLCRSVISIVEL = rotulo(FRACLIENTE, "LBLCRS");
    linha(QStringLiteral("CODIGO"), QStringLiteral("CRS-CODIGO DE CADASTRO DA RAZAO SOCIAL"), LBLCRSVISIVEL);
    CMBCADASTRO = combo(FRACLIENTE, "CMBCADASTRO");
    linha(tx.rotuloCadastro,
          QStringLiteral("CADASTRO -DEFINE O TIPO DE CADASTRO -CLIENTE - SUB CLIENTE -E O CLIENTE DO CLIENTE -MATRIZ - "
                         "FILIAL "),
          CMBCADASTRO);
    CMBCLASSE = combo(FRACLIENTE, "CMBCLASSE");
    linha(tx.rotuloClasse, QStringLiteral("CLASSE DA RAZAO SOCIAL -PESSOA FISICA OU PESSOA JURIDICA"), CMBCLASSE);
    TXTNOMECLIENTE = texto(FRACLIENTE, "TXTNOMECLIENTE", 60);
    LBLMRAZAO = linha(tx.rotuloNome, QStringLiteral("RAZAO SOCIAL - NOME DA RAZAO SOCIAL"), TXTNOMECLIENTE);
    LBLMRAZAO->setObjectName(QStringLiteral("LBLMRAZAO"));
    TXTFANTASIA = texto(FRACLIENTE, "TXTFANTASIA", 40);
    linha(QStringLiteral("NOME FANTASIA-40 caracteres"), QStringLiteral("NOME FANTASIA DA RAZAO SOCIAL"), TXTFANTASIA);
    TXTETIQUETA = texto(FRACLIENTE, "TXTETIQUETA", 10);
    linha(QStringLiteral("ETIQUETA  10 caracteres"), QString(), TXTETIQUETA);
    MSKCPF = mascara(FRACLIENTE, "MSKCPF", "###.###.###-##");
    MSKCNPJ = mascara(FRACLIENTE, "MSKCNPJ", MASCARA_CNPJ);
    // One of the two documents shows at a time, in the same place.
    auto *docs = new QWidget(FRACLIENTE);
    auto *hd = new QHBoxLayout(docs);
    hd->setContentsMargins(0, 0, 0, 0);
    hd->addWidget(MSKCPF);
    hd->addWidget(MSKCNPJ);
    hd->addStretch();
    LBLMCPFCNPJ = linha(QStringLiteral("CPF"), QStringLiteral("CPF-CADASTRO DE PESSOA FISICA -CNPJ-CADASTRO DE PESSOA JURIDICA"),
                        docs);
    TXTRG = texto(FRACLIENTE, "TXTRG", 20);
    TXTIE = texto(FRACLIENTE, "TXTIE", 20);
    OPTIE = new QRadioButton(QStringLiteral("I.ESTADUAL"), FRACLIENTE);
    OPTIE->setObjectName(QStringLiteral("OPTIE"));
    OPTISENTO = new QRadioButton(QStringLiteral("ISENTO"), FRACLIENTE);
    OPTISENTO->setObjectName(QStringLiteral("OPTISENTO"));
    OPTIE->setChecked(true);
    auto *ies = new QWidget(FRACLIENTE);
    auto *hi = new QHBoxLayout(ies);
    hi->setContentsMargins(0, 0, 0, 0);
    hi->addWidget(TXTRG);
    hi->addWidget(TXTIE);
    hi->addWidget(OPTIE);
    hi->addWidget(OPTISENTO);
    LBLMRGIE = linha(QStringLiteral("RG"), QStringLiteral("RG-REGISTRO GERAL DE PESSOA FISICA IE-INSCRIÇÃO ESTADUAL"), ies);
    LBLMCPFCNPJ->setObjectName(QStringLiteral("LBLMCPFCNPJ"));
    LBLMRGIE->setObjectName(QStringLiteral("LBLMRGIE"));
    for (QWidget *w : std::initializer_list<QWidget *>{MSKCPF, MSKCNPJ, LBLMCPFCNPJ, TXTRG, TXTIE, LBLMRGIE, OPTIE, OPTISENTO})
        w->hide();
    CMBINDICADORIE = combo(FRACLIENTE, "CMBINDICADORIE");
    linha(QStringLiteral("INDICADOR IE .:"),
          QStringLiteral("INDICADOR DO IE DO DESTINATARIO -NFe V3.1 -GRUPO OBRIGATORIO PARA NFe E OPCIONAL PRA NFCe "),
          CMBINDICADORIE);

    FRASELRAZAO = new QGroupBox(QStringLiteral("SELECIONE A RAZÃO SOCIAL"), FRACLIENTE);
    FRASELRAZAO->setObjectName(QStringLiteral("FRASELRAZAO"));
    auto *hs = new QHBoxLayout(FRASELRAZAO);
    hs->addWidget(new QLabel(QStringLiteral("TIPO RS :"), FRASELRAZAO));
    CMBTIPORAZAO = combo(FRASELRAZAO, "CMBTIPORAZAO");
    CMBRAZAOSOCIAL = combo(FRASELRAZAO, "CMBRAZAOSOCIAL");
    BTCANCELAR_RS = new QPushButton(QStringLiteral("X"), FRASELRAZAO);
    BTCANCELAR_RS->setObjectName(QStringLiteral("BTCANCELAR_RS"));
    BTCONFIRMAR_RS = new QPushButton(QStringLiteral("OK"), FRASELRAZAO);
    BTCONFIRMAR_RS->setObjectName(QStringLiteral("BTCONFIRMAR_RS"));
    for (QWidget *w : std::initializer_list<QWidget *>{CMBTIPORAZAO, CMBRAZAOSOCIAL, BTCANCELAR_RS, BTCONFIRMAR_RS})
        hs->addWidget(w);
    g->addWidget(FRASELRAZAO, r++, 0, 1, 4);
    FRACLIENTEPRINCIPAL = new QGroupBox(QStringLiteral("CLIENTE PRINCIPAL"), FRACLIENTE);
    FRACLIENTEPRINCIPAL->setObjectName(QStringLiteral("FRACLIENTEPRINCIPAL"));
    LBLRAZAOPRINCIPALV = rotulo(FRACLIENTEPRINCIPAL, "LBLRAZAOPRINCIPAL");
    (new QHBoxLayout(FRACLIENTEPRINCIPAL))->addWidget(LBLRAZAOPRINCIPALV);
    g->addWidget(FRACLIENTEPRINCIPAL, r++, 0, 1, 4);
    FRAMATRIZ = new QGroupBox(QStringLiteral("MATRIZ"), FRACLIENTE);
    FRAMATRIZ->setObjectName(QStringLiteral("FRAMATRIZ"));
    auto *hm = new QHBoxLayout(FRAMATRIZ);
    LBLMATRIZV = rotulo(FRAMATRIZ, "LBLMATRIZ");
    LBLCMZV = rotulo(FRAMATRIZ, "LBLCMZ");
    hm->addWidget(LBLMATRIZV);
    hm->addWidget(LBLCMZV);
    g->addWidget(FRAMATRIZ, r++, 0, 1, 4);
    FRASELRAZAO->hide();
    FRACLIENTEPRINCIPAL->hide();
    FRAMATRIZ->hide();
    TABGERAL->addTab(FRACLIENTE, tx.abaDados);
}

void TelaEntidade::montarEnderecos() {
    const PerfilCadastro &p = perfil();
    TABCADENDERECO = new TabStrip(TABGERAL);
    TABCADENDERECO->setObjectName(QStringLiteral("TABCADENDERECO"));
    TABCADENDERECO->setToolTip(QStringLiteral("CEP-CODIGO DO ENDEREÇAMENTO POSTAL"));
    const bool digitado = p.enderecoLivre() && p.enderecoDigitado;
    endPrincipal = new BlocoEndereco(BlocoEndereco::Tipo::Principal, p.chamadorCep, TABCADENDERECO, digitado);
    // A typed address is the page's only content: no sub-page tab.
    if (digitado) TABCADENDERECO->setTabBarAutoHide(true);
    auto *principal = new QWidget(TABCADENDERECO);
    principal->setObjectName(QStringLiteral("FRAENDERECO_PRINCIPAL"));
    auto *vp = new QVBoxLayout(principal);
    // The extra addresses of the address model, each with its box "equal to the main address".
    for (int i = 0; i < p.extras.size() && i < 2; ++i) {
        const EnderecoExtra &x = p.extras[i];
        auto *b = new BlocoEndereco(i == 0 ? BlocoEndereco::Tipo::Entrega : BlocoEndereco::Tipo::Fatura, x.chamadorCep,
                                    TABCADENDERECO);
        auto *c = new QCheckBox(x.textoIgual, principal);
        c->setObjectName(x.caixaIgual);
        vp->addWidget(c);
        (i == 0 ? endEntrega : endFatura) = b;
        (i == 0 ? CHKEND_ENTREGAIGUAL : CHKEND_FATIGUAL) = c;
    }
    vp->addWidget(endPrincipal);
    TABCADENDERECO->addTab(principal, p.textos.abaPrincipal);
    for (int i = 0; i < p.extras.size() && i < 2; ++i) TABCADENDERECO->addTab(extra(i), p.extras[i].aba);
    TABGERAL->addTab(TABCADENDERECO, p.textos.abaEndereco);
    // The place search uses the main address's code labels.
    pesquisa->LBLCUF = &endPrincipal->LBLCUF;
    pesquisa->LBLCMUN = &endPrincipal->LBLCMUN;
    pesquisa->LBLcBAIRRO = &endPrincipal->LBLcBAIRRO;
    pesquisa->LBLCLG = &endPrincipal->LBLCLG;
    for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura}) {
        if (!b) continue;
        b->tratar = [this](const char *l, const char *n, std::function<void()> f) { tratar(l, n, f); };
        b->local = [this](const char *rotina) { return perfil().local(QString::fromUtf8(rotina)); };
        b->temLocal = [this](const char *rotina) { return !localDaRotina(QString::fromUtf8(rotina)).isEmpty(); };
        b->antesDeAbrirCep = [] {};
        b->nomeTela = p.nomeTela;
        b->naoLocalizado = p.textos.cepNaoLocalizado;
        connect(b, &BlocoEndereco::cepProcurado, this, [this](const QString &palavra, const QString &cep) {
            MODO_TELA_SALVO = LBLPROCESSO;
            TELA_CHAMADORA = LBLFORMULARIO;
            LBLBUSCACEP = palavra;
            LBLCEP = cep;
        });
    }
}

void TelaEntidade::montarOutros() {
    const TextosCadastro &tx = perfil().textos;
    TABINFO = new TabStrip(TABGERAL);
    TABINFO->setObjectName(QStringLiteral("TABINFO"));
    auto *contatos = new QWidget(TABINFO);
    auto *vc = new QVBoxLayout(contatos);
    FRACONTATOS_PRINCIPAL = new QGroupBox(tx.quadroContato, contatos);
    FRACONTATOS_PRINCIPAL->setObjectName(QStringLiteral("FRACONTATOS_PRINCIPAL"));
    auto *f = new QFormLayout(FRACONTATOS_PRINCIPAL);
    TXTCONTATOPRINCIPAL = texto(FRACONTATOS_PRINCIPAL, "TXTCONTATOPRINCIPAL", 30);
    TXTCONTATOPRINCIPAL->setToolTip(QStringLiteral("NOME DO CONTATO PRINCIPAL DA EMPRESA"));
    TXTEMAIL = texto(FRACONTATOS_PRINCIPAL, "TXTEMAIL", 30);
    TXTEMAIL->setToolTip(QStringLiteral("EMAIL - ENDEREÇO DE CORREIO ELETRONICO "));
    MSKTELEFONE = mascara(FRACONTATOS_PRINCIPAL, "MSKTELEFONE", "####-####");
    MSKTELEFONE->setMascaraLonga(QLatin1String(MASCARA_CELULAR));
    MSKTELEFONE->setToolTip(QStringLiteral("FONE - TELEFONE "));
    MSKFAX = mascara(FRACONTATOS_PRINCIPAL, "MSKFAX", "####-####");
    MSKFAX->setToolTip(QStringLiteral("FAX - NUMERO DE FAX"));
    f->addRow(QStringLiteral("CONTATO :"), TXTCONTATOPRINCIPAL);
    f->addRow(QStringLiteral("FONE:"), MSKTELEFONE);
    f->addRow(QStringLiteral("FAX:"), MSKFAX);
    f->addRow(QStringLiteral("EMAIL:"), TXTEMAIL);
    // Tab runs down the rows as they read.
    setTabOrder(TXTCONTATOPRINCIPAL, MSKTELEFONE);
    setTabOrder(MSKTELEFONE, MSKFAX);
    setTabOrder(MSKFAX, TXTEMAIL);
    vc->addWidget(FRACONTATOS_PRINCIPAL);
    FRACONTATOS_OUTROS = new QGroupBox(QStringLiteral("OUTROS"), contatos);
    FRACONTATOS_OUTROS->setObjectName(QStringLiteral("FRACONTATOS_OUTROS"));
    listas = new ListasContato(FRACONTATOS_OUTROS);
    for (int i = 0; i < tx.abasListas.size() && i < listas->count(); ++i) listas->setTabText(i, tx.abasListas.at(i));
    listas->colunaVaziaCom = perfil().colunaVaziaComunicacao;
    (new QVBoxLayout(FRACONTATOS_OUTROS))->addWidget(listas);
    listas->crs = [this] { return LBLCRS; };
    listas->idtrs = [this] { return LBLIDtRS; };
    vc->addWidget(FRACONTATOS_OUTROS);
    FRACONTATOS_MSGCAD = new QGroupBox(QStringLiteral("CADASTRO DE OUTRAS INFORMAÇOES"), contatos);
    FRACONTATOS_MSGCAD->setObjectName(QStringLiteral("FRACONTATOS_MSGCAD"));
    auto *msg = new QLabel(QStringLiteral("APOS FAZER O CADASTRO INICIAL DO CLIENTE ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE "
                                          ",ATRAVES DA OPÇÃO DE MANUTENÇÃO , E ACRESCENTAR NOVOS CONTATOS ,TELEFONES E MEIOS "
                                          "DE COMUNICAÇÃO."),
                           FRACONTATOS_MSGCAD);
    msg->setWordWrap(true);
    (new QVBoxLayout(FRACONTATOS_MSGCAD))->addWidget(msg);
    vc->addWidget(FRACONTATOS_MSGCAD);
    TABINFO->addTab(contatos, tx.abaContatos);

    // Activity and species: the members place them.
    FRAATIVIDADE = new QGroupBox(QStringLiteral("ATIVIDADE DO CLIENTE"), this);
    FRAATIVIDADE->setObjectName(QStringLiteral("FRAATIVIDADE"));
    CMBATIVIDADE = combo(FRAATIVIDADE, "CMBATIVIDADE");
    (new QHBoxLayout(FRAATIVIDADE))->addWidget(CMBATIVIDADE);
    CMBATUACAO = combo(this, "CMBATUACAO");
    CMBATUACAO->setToolTip(QStringLiteral("ATUAÇÃO -DEFINE A AREA DE ATUAÇÃO DA EMPRESA"));
    CMBESPECIE = combo(this, "CMBESPECIE");
    CMBESPECIE->setToolTip(QStringLiteral("DEFINE O TIPO DE RELACIONAMENTO DO CLIENTE COM A EMPRESA"));

    FRAOUTROS = new QGroupBox(tx.quadroOutros, TABINFO);
    FRAOUTROS->setObjectName(QStringLiteral("FRAOUTROS"));
    auto *go = new QGridLayout(FRAOUTROS);
    FRAMOSTRA = new PainelStatus(tx.quadroStatus, perfil().status, FRAOUTROS);
    go->addWidget(FRAMOSTRA, 0, 0, 1, 4);
    TXTREFERENCIALOCALEND = texto(FRAOUTROS, "TXTREFERENCIALOCALEND", 255);
    TXTREFERENCIALOCALEND->setObjectName(perfil().nomeReferencia);
    TXTREFERENCIALOCALEND->setToolTip(QStringLiteral("MOSTRA O LOCAL DE REFERENCIA DO ENDEREÇO DA RAZAO SOCIAL"));
    go->addWidget(new QLabel(tx.rotuloReferencia, FRAOUTROS), 2, 0);
    go->addWidget(TXTREFERENCIALOCALEND, 2, 1, 1, 3);
    MSKNIVER = mascara(FRAOUTROS, "MSKNIVER", "##/##/####");
    go->addWidget(new QLabel(QStringLiteral("ANIVERSARIO .:"), FRAOUTROS), 3, 0);
    go->addWidget(MSKNIVER, 3, 1);
    LblDtCadastro = rotulo(FRAOUTROS, "LblDtCadastro");
    LblDtAtualizacao = rotulo(FRAOUTROS, "LblDtAtualizacao");
    LBLDTULTIMOCONTATO = rotulo(FRAOUTROS, "LBLDTULTIMOCONTATO");
    go->addWidget(new QLabel(QStringLiteral("DATA DE CADASTRO"), FRAOUTROS), 4, 0);
    go->addWidget(LblDtCadastro, 4, 1);
    go->addWidget(new QLabel(QStringLiteral("DATA ATUALIZAÇÃO"), FRAOUTROS), 4, 2);
    go->addWidget(LblDtAtualizacao, 4, 3);
    go->addWidget(new QLabel(QStringLiteral("ULTIMO CONTATO"), FRAOUTROS), 5, 0);
    go->addWidget(LBLDTULTIMOCONTATO, 5, 1);
    TABGERAL->addTab(TABINFO, tx.abaInfo);
}

void TelaEntidade::montarRelacionamento() { TABINFO->addTab(FRAOUTROS, perfil().textos.abaRelacionamento); }

namespace {

// A box whose member sets its own filter: none, the comma only, or comma
// and full stop.
RegraTecla filtro(FiltroTexto f, RegraTecla padrao) {
    switch (f) {
    case FiltroTexto::Livre: return [](int k) { return k; };
    case FiltroTexto::SemVirgula: return semVirgula;
    case FiltroTexto::SemVirgulaEPonto: return semVirgulaEPonto;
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
    // Enter in the e-mail box moves on to the next field.
    regraTeclas(TXTEMAIL, [this](int k) {
        if (k == 13) {
            focusNextChild();
            return k;
        }
        return semVirgula(k);
    });
    regraTeclas(MSKNIVER, [](int k) { return k == 13 ? k : soDigitos(k); });
    // The class takes no typing; Enter goes on to its document.
    regraTeclas(CMBCLASSE, [this](int k) {
        if (k != 13) return 0;
        QWidget *doc = nullptr;
        for (QWidget *w : std::initializer_list<QWidget *>{MSKCNPJ, MSKCPF})
            if (!doc && w->isVisibleTo(this) && w->isEnabled()) doc = w;
        if (doc) doc->setFocus();
        else focusNextChild();
        return k;
    });
    regraTeclas(CMBINDICADORIE, nenhuma);
    // A member's own box that no shared rule covers (the site) takes the
    // member's rule alone.
    static const QStringList comRegra{"TXTNOMECLIENTE", "TXTFANTASIA", "TXTETIQUETA", "MSKCNPJ",
                                      "TXTIE",          "MSKCPF",      "TXTRG",       "TXTCONTATOPRINCIPAL",
                                      "MSKTELEFONE",    "MSKFAX",      "TXTEMAIL",    "MSKNIVER"};
    for (auto it = p.caixas.constBegin(); it != p.caixas.constEnd(); ++it)
        if (!comRegra.contains(it.key()))
            if (auto *w = findChild<QWidget *>(it.key())) regraTeclas(w, [](int k) { return k; });
    for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura})
        if (b) regraTeclas(b->CMBCOMPLEMENTO, nenhuma);

    auto clique = [this](QComboBox *c, const char *nome, void (TelaEntidade::*m)()) {
        connect(c, &QComboBox::activated, this, [=, this](int) { rotina(nome, [=, this] { (this->*m)(); }); });
    };
    clique(CMBCADASTRO, "CMBCADASTRO_Click", &TelaEntidade::CMBCADASTRO_Click);
    clique(CMBCLASSE, "CmbClasse_Click", &TelaEntidade::CmbClasse_Click);
    clique(CMBINDICADORIE, "CMBINDICADORIE_Click", &TelaEntidade::CMBINDICADORIE_Click);
    clique(CMBTIPORAZAO, "CMBTIPORAZAO_Click", &TelaEntidade::CMBTIPORAZAO_Click);
    clique(CMBRAZAOSOCIAL, "CMBRAZAOSOCIAL_Click", &TelaEntidade::CMBRAZAOSOCIAL_Click);
    clique(CMBESPECIE, "CMBESPECIE_Click", &TelaEntidade::CMBESPECIE_Click);
    clique(CMBATUACAO, "CMBATUACAO_Click", &TelaEntidade::CMBATUACAO_Click);
    clique(CMBATIVIDADE, "CMBATIVIDADE_Click", &TelaEntidade::CMBATIVIDADE_Click);
    connect(OPTIE, &QRadioButton::clicked, this, [this] { rotina("OPTIE_Click", [this] { OPTIE_Click(); }); });
    connect(OPTISENTO, &QRadioButton::clicked, this, [this] { rotina("OPTISENTO_Click", [this] { OPTISENTO_Click(); }); });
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

    // Checks on leaving a field.
    aoSair(MSKCNPJ, "MSKCNPJ_LostFocus", [this] { documentoAoSair(MSKCNPJ, true); });
    if (p.cpfAoSair) aoSair(MSKCPF, "MSKCPF_LostFocus", [this] { documentoAoSair(MSKCPF, false); });
    if (p.ieAoSair)
        aoSair(TXTIE, "TXTIE_LostFocus",
               [this] { inscricaoAoSair(TXTIE, endPrincipal->LBLUF->text(), endPrincipal->LBLCMUN); });
    if (endEntrega) {
        aoSair(endEntrega->MSKCNPJ, "MSKCNPJ_EE_LostFocus", [this] { documentoAoSair(endEntrega->MSKCNPJ, true); });
        aoSair(endEntrega->TXTIE, "TXTIE_EE_LostFocus",
               [this] { inscricaoAoSair(endEntrega->TXTIE, endEntrega->LBLUF->text(), endEntrega->LBLCMUN); });
    }
    if (endFatura) {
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
        if (!servicos::VALIDAR_EMAIL(TXTEMAIL->text())) {
            const bool digitado = !TXTEMAIL->text().isEmpty();
            TXTEMAIL->clear();
            if (digitado && !perfil().textos.emailInvalido.isEmpty()) MsgBox(perfil().textos.emailInvalido);
            return;
        }
        if (!perfil().textos.dupEmail.isEmpty())
            duplicadoAoSair(TXTEMAIL, QStringLiteral("EMAIL"), perfil().textos.dupEmail);
    });
}

void TelaEntidade::aoSair(QWidget *w, const char *rotina, std::function<void()> f) {
    new AoSair(w, [this, rotina, f] { this->rotina(rotina, f); });
}

void TelaEntidade::documentoAoSair(MaskEdBox *m, bool cnpj) {
    if (m->Text() == m->textoVazio()) return;
    const bool ok = cnpj ? servicos::VALIDAR_CNPJ(m->Text()) : servicos::VALIDAR_CPF(m->Text());
    if (ok) return;
    MsgBox(cnpj ? QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                                 "VERIFIQUE O NUMERO INFORMADO")
                : QStringLiteral("O CPF INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                                 "VERIFIQUE O NUMERO INFORMADO"));
    m->setMaskText(m->textoVazio());
    m->setFocus();
}

void TelaEntidade::inscricaoAoSair(QLineEdit *ie, const QString &uf, const QString &cmun) {
    if (CMBCLASSE->currentText() != QLatin1String("PESSOA JURIDICA") || uf.isEmpty() || cmun.isEmpty() ||
        ie->text().isEmpty())
        return;
    if (servicos::VALIDAR_INSCRICAO_ESTADUAL(uf, ie->text(), cmun.toLongLong())) return;
    MsgBox(QStringLiteral("INSCRIÇÃO ESTADUAL INFORMADA NÃO E VALIDA!-POR FAVOR VERIFIQUE O NUMERO DIGITADO"));
    if (ie->isEnabled()) ie->setFocus();
}

void TelaEntidade::duplicadoAoSair(QWidget *w, const QString &coluna, const QString &mensagem) {
    QString valor;
    if (auto *m = qobject_cast<MaskEdBox *>(w)) valor = m->Text();
    else if (auto *t = qobject_cast<QLineEdit *>(w)) valor = t->text();
    QString sql = QStringLiteral("SELECT CRS FROM %1 WHERE %2 = ?").arg(perfil().tabela, coluna);
    QVariantList v{valor};
    if (modoEh({"ALTERAR"})) {
        sql += QStringLiteral(" AND CRS <> ?");
        v << LBLCRS.toLongLong();
    }
    if (banco(QStringLiteral("KORVANDE")).escalar(sql, v).isValid()) MsgBox(mensagem);
}

void TelaEntidade::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [this] {
        if (modoEh({"INICIAR"})) {
            LBLCRS.clear();
            LBLCRSVISIVEL->clear();
            CMBSEL->setCurrentIndex(-1);
            pesquisa->CMBOPCAO->setCurrentIndex(-1);
            CMBCADASTRO->setCurrentIndex(-1);
        }
        MSKNIVER->setMaskText(MSKNIVER->textoVazio());
        MSKCNPJ->setMaskText(MSKCNPJ->textoVazio());
        MSKCPF->setMaskText(MSKCPF->textoVazio());
        MSKTELEFONE->setMaskText(MSKTELEFONE->textoVazio());
        MSKFAX->setMaskText(MSKFAX->textoVazio());
        for (QLineEdit *t : {TXTNOMECLIENTE, TXTFANTASIA, TXTETIQUETA, TXTIE, TXTRG, TXTCONTATOPRINCIPAL, TXTEMAIL,
                             TXTREFERENCIALOCALEND})
            t->clear();
        TXTIE->setEnabled(true);
        TXTNOMECLIENTE->setEnabled(true);
        OPTIE->setChecked(true);
        CMBCLASSE->setCurrentIndex(-1);
        CMBESPECIE->setCurrentIndex(-1);
        CMBINDICADORIE->setCurrentIndex(-1);
        CMBATUACAO->setCurrentIndex(-1);
        CMBATIVIDADE->setCurrentIndex(-1);
        for (QLabel *l : {LblDtCadastro, LblDtAtualizacao, LBLDTULTIMOCONTATO, LBLMATRIZV, LBLCMZV, LBLRAZAOPRINCIPALV})
            l->clear();
        // Every value of the record on screen goes, so none is saved onto the next record.
        for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura})
            if (b) b->limpar();
        for (QString *s : {&LBLIDcRS, &LBLCMZ, &LBLMATRIZ, &LBLRAZAOPRINCIPAL, &LBLCRS_PRI, &LBLIDtRSPRI, &LBLIDcRSPRI,
                           &LBLCMZPRI, &LBLCLISUB, &LBLIDeRS, &LBLCODIDIE, &LBLSPS, &LBLSPS_NEW, &LBLCODCONDOMINIO,
                           &LBLCADASTROENTREGA, &LBLCADASTROFATURA, &LBLcATUA, &LBLcATCOM})
            s->clear();
        if (modoEh({"INICIAR"})) LBLIDtRS.clear();
        m_registro = RegistroEntidade();
        for (BlocoCadastro *b : m_blocos) b->blocoLimpar();
    });
}

void TelaEntidade::CARREGAR_COMBO() {
    if (!modoEh({"VISUALIZAR"})) {
        if (modoEh({"CADASTRAR", "SEL", "INCLUIR"})) {
            using servicos::CARREGAR_COMBO;
            const PerfilCadastro &p = perfil();
            // The register kinds this member offers.
            if (p.especieNoCadastro) {
                CARREGAR_COMBO(CMBCADASTRO, p.tabelaEspecie, QStringLiteral("ESPECIE_RS"));
            } else if (!p.cadastrosFixos.isEmpty()) {
                CMBCADASTRO->clear();
                CMBCADASTRO->addItems(p.cadastrosFixos);
            } else if (p.filtroCadastro.isEmpty())
                CARREGAR_COMBO(CMBCADASTRO, QStringLiteral("SIS_RS_IDCADASTRO"), QStringLiteral("CADASTRO"));
            else
                servicos::CARREGAR_COMBO_FILTRO_TEXTO(CMBCADASTRO, QStringLiteral("SIS_RS_IDCADASTRO"),
                                                      QStringLiteral("CADASTRO"), p.filtroCadastro, QStringLiteral("S"));
            // A species in a list of its own: the class is not chosen through a kind.
            if (p.especieNoCadastro || p.especieAParte) {
                CMBCLASSE->clear();
                CMBCLASSE->addItems(p.classes);
            }
            for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura}) {
                if (!b) continue;
                CARREGAR_COMBO(b->CMBCOMPLEMENTO, QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"));
                b->CMBCOMPLEMENTO->setCurrentText(QStringLiteral("S/COMPLEMENTO"));
                const char *nome = b == endPrincipal ? "CMBCOMPLEMENTO_Click"
                                                     : (b == endEntrega ? "CMBCOMPLEMENTO_EE_Click" : "CMBCOMPLEMENTO_EF_Click");
                rotina(nome, [b] { b->CMBCOMPLEMENTO_Click(); });
                if (b->CMBPAIS) {
                    CARREGAR_COMBO(b->CMBPAIS, QStringLiteral("ZTR_PAIS"), QStringLiteral("PAIS"));
                    b->CMBPAIS->setCurrentIndex(-1);
                }
            }
            if (!p.tabelaEspecie.isEmpty())
                CARREGAR_COMBO(CMBESPECIE, p.tabelaEspecie, QStringLiteral("ESPECIE_RS"));
            CARREGAR_COMBO(CMBATUACAO, QStringLiteral("SIS_RS_ATUA"), QStringLiteral("NOME_ATUACAO"));
            if (p.especiePadrao.isEmpty()) CMBESPECIE->setCurrentIndex(-1);
            else CMBESPECIE->setCurrentText(p.especiePadrao);
            for (QComboBox *c : {CMBCADASTRO, CMBATUACAO}) c->setCurrentIndex(-1);
            for (BlocoCadastro *b : m_blocos) b->blocoCarregarCombos();
        }
    } else {
        LBLARQUIVONFE->clear();
        File1->clear();
    }
    if (modoEh({"REPARAR", "CONSULTAR", "DESLIGAR", "INFORMAR"})) {
        pesquisa->CMBOPCAO->clear();
        pesquisa->CMBOPCAO->addItems(perfil().modosPesquisa);
        rotina("CmbOpcao_Click", [this] { pesquisa->CmbOpcao_Click(); });
    }
}

void TelaEntidade::MOSTRAR_OBJETOS() {
    TelaCadastro::MOSTRAR_OBJETOS();
    const PerfilCadastro &p = perfil();
    for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
    if (PAGINAOUTROS) TABGERAL->setTabVisible(m_abaOutros, false);
    FRASELRAZAO->hide();
    FRAMATRIZ->hide();
    FRACLIENTEPRINCIPAL->hide();
    TABINFO->setTabVisible(0, false);
    TABINFO->setTabVisible(1, false);
    FRAATIVIDADE->hide();
    CMBCLASSE->setEnabled(true);
    FRAVISUALIZAR->hide();
    FRAARQUIVO->hide();
    listas->BTCONTATO->hide();
    listas->BTTELEFONE->hide();
    listas->BTCOMUNICACAO->hide();
    if (modoEh({"INICIAR"})) {
        LBLAJUDA->setText(p.textos.ajudaIniciar);
    } else if (modoEh({"VISUALIZAR"})) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(p.textos.ajudaVisualizar);
        FRAARQUIVO->show();
    } else if (modoEh({"INCLUIR", "CADASTRAR"})) {
        FRAOPCAO->show();
        LBLAJUDA->hide();
        CMBCADASTRO->setEnabled(true);
        CMBSEL->setEnabled(false);
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        FRACLIENTE->setEnabled(true);
        CMBCADASTRO->setCurrentText(p.cadastroNovo);
        if (p.especieNoCadastro) {
            LBLIDtRS = QString::number(p.idtRS);
            LBLIDcRS = QStringLiteral("1");
        }
        rotina("CMBCADASTRO_Click", [this] { CMBCADASTRO_Click(); });
        // The kind beside a species of its own is preset and locked.
        if (p.especieAParte) CMBCADASTRO->setEnabled(false);
        CMBCLASSE->setCurrentText(p.classeNova);
        rotina("CmbClasse_Click", [this] { CmbClasse_Click(); });
        TABGERAL->setTabVisible(1, true);
        TABCADENDERECO->setTabVisible(0, true);
        const bool comCep = modoEh({"CADASTRAR"}) && !endPrincipal->LBLIDcep.isEmpty() &&
                            endPrincipal->LBLIDcep != QLatin1String("0");
        endPrincipal->setEnabled(true);
        endPrincipal->mostrarAjuda(!comCep);
        for (BlocoEndereco *b : {endEntrega, endFatura}) {
            if (!b) continue;
            b->setEnabled(true);
            b->mostrarAjuda(true);
        }
        TABGERAL->setTabVisible(2, true);
        FRACONTATOS_PRINCIPAL->setEnabled(true);
        FRACONTATOS_MSGCAD->show();
        FRACONTATOS_OUTROS->hide();
        listas->BTCONTATO->show();
        TABINFO->setTabVisible(0, true);
        TABINFO->setTabVisible(1, true);
        FRAOUTROS->setEnabled(true);
        mostrarPaginaOutros(true);
        LBLSPS = QString::number(p.status.novo);
        FRAMOSTRA->LBLSTATUSKORVANDE->setText(servicos::BUSCAR_STATUS(QStringLiteral("KORVANDE"), qint16(p.status.novo)));
        if (!p.textos.statusNovo.isEmpty()) FRAMOSTRA->LBLSTATUSPARADO->setText(p.textos.statusNovo);
        if (!p.especiePadrao.isEmpty()) {
            CMBESPECIE->setCurrentText(p.especiePadrao);
            LBLIDeRS = QString::number(servicos::BUSCAR_CODIGO(p.especiePadrao, p.tabelaEspecie, QStringLiteral("ESPECIE_RS"),
                                                               QStringLiteral("IDeRS")));
            classePelaEspecie();
        }
        LblDtCadastro->setText(DATA_SISTEMA);
        LblDtAtualizacao->setText(DATA_SISTEMA);
        if (p.textos.dataUltimoContatoNova) LBLDTULTIMOCONTATO->setText(DATA_SISTEMA);
        aplicarModeloDocumento();
        for (BlocoCadastro *b : m_blocos) b->blocoMostrarObjetos();
        focarPrimeiroCampo();
        if (modoEh({"CADASTRAR"})) LBLPROCESSO = QStringLiteral("INCLUIR");
        return;
    } else if (modoEh({"SEL", "ALTERAR", "ENCERRAR_DESLIGAR"})) {
        // The record being ended is shown locked, as when it was chosen.
        const bool sel = !modoEh({"ALTERAR"});
        FRAOPCAO->show();
        LBLAJUDA->hide();
        CMBSEL->setEnabled(!sel);
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        FRACLIENTE->setEnabled(!sel);
        TABGERAL->setTabVisible(1, true);
        TABCADENDERECO->setTabVisible(0, true);
        endPrincipal->setEnabled(!sel);
        endPrincipal->mostrarAjuda(false);
        if (empresa()) {
            const QString *flags[] = {&LBLCADASTROENTREGA, &LBLCADASTROFATURA};
            for (int i = 0; i < 2; ++i) {
                QCheckBox *c = caixaIgual(i);
                if (!c) continue;
                c->show();
                c->setChecked(*flags[i] != QLatin1String("N"));
                if (*flags[i] == QLatin1String("N")) {
                    TABCADENDERECO->setTabVisible(i + 1, true);
                    extra(i)->mostrarAjuda(false);
                }
            }
        }
        for (BlocoEndereco *b : {endEntrega, endFatura})
            if (b) b->setEnabled(!sel);
        TABGERAL->setTabVisible(2, true);
        FRACONTATOS_PRINCIPAL->setEnabled(!sel);
        FRACONTATOS_MSGCAD->hide();
        FRACONTATOS_OUTROS->show();
        if (sel) {
            rotina("CARREGAR_GRIDCOM", [this] { listas->CARREGAR_GRIDCOM(); });
            rotina("CARREGAR_GRIDCONTATO", [this] { listas->CARREGAR_GRIDCONTATO(); });
            rotina("CARREGAR_GRIDFONE", [this] { listas->CARREGAR_GRIDFONE(); });
        } else {
            for (QPushButton *b : {listas->BTCONTATO, listas->BTTELEFONE, listas->BTCOMUNICACAO}) b->show();
        }
        TABINFO->setTabVisible(0, true);
        TABINFO->setTabVisible(1, true);
        if (!LBLcATUA.isEmpty() && !LBLcATCOM.isEmpty()) FRAATIVIDADE->show();
        FRAOUTROS->setEnabled(!sel);
        mostrarPaginaOutros(!sel);
    }
    aplicarModeloDocumento();
    if (p.inscricao == PoliticaInscricao::IsentoFixo && modoEh({"INCLUIR", "SEL", "ALTERAR", "EXCLUIR"}) && empresa())
        fixarIsento();
    if (p.inscricao == PoliticaInscricao::PorIndicador && modoEh({"SEL", "ALTERAR", "EXCLUIR"}) && empresa())
        inscricaoPorIndicador();
    if (p.especieAParte) CMBCADASTRO->setEnabled(false);
    // The species chooses the class: the user cannot.
    if (p.politicaClasse == PoliticaClasse::PorEspecie) CMBCLASSE->setEnabled(false);
    for (BlocoCadastro *b : m_blocos) b->blocoMostrarObjetos();
    // The operation combo locks once a search starts: the search takes the
    // focus, not the first button (where a space would cancel it).
    if (modoEh({"CONSULTAR", "REPARAR", "DESLIGAR", "INFORMAR"})) pesquisa->focarEntrada();
    // The alter button hides itself: its focus would pass to the next
    // button ("AJUDA"); the record's first field takes it, as on include.
    if (modoEh({"ALTERAR"})) focarPrimeiroCampo();
}

// A member of persons only offers no kind, class or state-registration
// indicator: those rows keep the values the include gave them, unseen.
void TelaEntidade::aplicarModeloDocumento() {
    const ModeloDocumento m = perfil().documentos;
    QList<QWidget *> ocultos;
    if (perfil().semDocumentos()) {
        // A member without documents: no class, indicator or document at all.
        for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCPF, MSKCNPJ, TXTRG, TXTIE, OPTIE,
                                                           OPTISENTO})
            w->hide();
        ocultos << CMBCLASSE << CMBINDICADORIE;
    } else if (m == ModeloDocumento::Pessoa) {
        ocultos << CMBCADASTRO << CMBCLASSE << CMBINDICADORIE;
    } else {
        // A company only: no class, CPF nor RG; a member may keep no indicator.
        if (m == ModeloDocumento::Empresa) ocultos << CMBCLASSE << MSKCPF << TXTRG;
        if (!perfil().indicadorIE) ocultos << CMBINDICADORIE;
    }
    for (QWidget *w : ocultos) {
        w->hide();
        const int i = gradeDados->indexOf(w);
        if (i < 0) continue;  // not a row of its own
        int linha, coluna, linhas, colunas;
        gradeDados->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
        if (QLayoutItem *rotulo = gradeDados->itemAtPosition(linha, 0))
            if (rotulo->widget()) rotulo->widget()->hide();
    }
    // The height of the hidden rows (the member's own, or the documents of the
    // class not taken) goes to the frame's foot: the rows shown keep together
    // instead of spreading it between them.
    const int ultima = gradeDados->rowCount() - 1;
    QLayoutItem *fim = gradeDados->itemAtPosition(ultima, 0);
    if (!fim || !fim->spacerItem())
        gradeDados->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), ultima + 1, 0);
}

// ---- Classification -----------------------------------------------------

void TelaEntidade::CmbClasse_Click() {
    const QString classe = CMBCLASSE->currentText();
    if (classe.isEmpty() || perfil().semDocumentos()) return;
    for (QWidget *w : std::initializer_list<QWidget *>{MSKCNPJ, MSKCPF, TXTIE, TXTRG, LBLMRGIE, LBLMCPFCNPJ, OPTISENTO,
                                                       OPTIE, CHKEND_ENTREGAIGUAL, CHKEND_FATIGUAL})
        if (w) w->hide();
    CMBINDICADORIE->setEnabled(true);
    TABCADENDERECO->setTabVisible(1, false);
    TABCADENDERECO->setTabVisible(2, false);
    // Any other class (a foreign entity) shows no document at all.
    if (classe == QLatin1String("PESSOA FISICA")) {
        LBLMRGIE->show();
        LBLMCPFCNPJ->show();
        LBLMCPFCNPJ->setText(QStringLiteral("CPF:"));
        LBLMRGIE->setText(QStringLiteral("R.G.:"));
        MSKCPF->show();
        TXTRG->show();
        TXTCONTATOPRINCIPAL->setText(TXTNOMECLIENTE->text());
        if (CMBINDICADORIE->findText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS")) < 0)
            CMBINDICADORIE->addItem(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        CMBINDICADORIE->setCurrentText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        rotina("CMBINDICADORIE_Click", [this] { CMBINDICADORIE_Click(); });
        CMBINDICADORIE->setEnabled(false);
    } else if (classe == QLatin1String("PESSOA JURIDICA")) {
        for (int i = 0; i < 2; ++i) {
            if (!caixaIgual(i)) continue;
            caixaIgual(i)->show();
            TABCADENDERECO->setTabVisible(i + 1, true);
            caixaIgual(i)->setChecked(false);
        }
        CMBINDICADORIE->clear();
        CMBINDICADORIE->addItems({QStringLiteral("1-CONTRIBUINTE DO ICMS"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"),
                                  QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")});
        CMBINDICADORIE->setCurrentIndex(-1);
        LBLMRGIE->show();
        OPTIE->show();
        OPTISENTO->show();
        LBLMCPFCNPJ->setText(QStringLiteral("CNPJ:"));
        LBLMRGIE->setText(QStringLiteral("I.E:"));
        LBLMCPFCNPJ->show();
        MSKCNPJ->show();
        TXTIE->show();
        if (perfil().inscricao == PoliticaInscricao::IsentoFixo) fixarIsento();
        if (perfil().inscricao == PoliticaInscricao::PorIndicador) inscricaoPorIndicador();
    }
}

// A company whose registration follows the NF-e indicator: no option pair,
// the class locked, the box open unless the indicator says exempt.
void TelaEntidade::inscricaoPorIndicador() {
    OPTIE->hide();
    OPTISENTO->hide();
    CMBCLASSE->setEnabled(false);
    TXTIE->setEnabled(LBLCODIDIE != QLatin1String("2"));
}

// An exempt company: indicator 2 and "ISENTO", neither editable.
void TelaEntidade::fixarIsento() {
    OPTIE->hide();
    OPTISENTO->hide();
    if (CMBINDICADORIE->findText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS")) < 0)
        CMBINDICADORIE->addItem(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
    CMBINDICADORIE->setCurrentText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
    LBLCODIDIE = QStringLiteral("2");
    CMBINDICADORIE->setEnabled(false);
    if (modoEh({"INCLUIR"})) TXTIE->setText(QStringLiteral("ISENTO"));
    TXTIE->setEnabled(false);
    CMBCLASSE->setEnabled(false);
}

// The operation combo locks when an include starts and would hand the focus
// to the first button, where a space cancels the include: the first field
// still to be filled takes it instead (the kind, the class, else the name);
// so it does when an alteration starts.
void TelaEntidade::focarPrimeiroCampo() {
    // The species counts where it stands in the data frame, before the name
    // (a member that places it in a block below the name fills it later:
    // there the name typed first chose an item of it).
    auto antesDoNome = [this](QWidget *c) {
        return c->mapTo(FRACLIENTE, QPoint(0, 0)).y() <= TXTNOMECLIENTE->mapTo(FRACLIENTE, QPoint(0, 0)).y();
    };
    // A field the user is on keeps the focus; the one the locked operation
    // combo handed it to keeps it only when it stands before the name (a
    // combo at the bottom, where typing would choose an item, does not).
    if (QWidget *f = focusWidget(); f && f->isEnabled() && TABGERAL->isAncestorOf(f) && !qobject_cast<QTabBar *>(f) &&
                                    (!operacaoRecemEscolhida() || (FRACLIENTE->isAncestorOf(f) && antesDoNome(f))))
        return;
    for (QComboBox *c : {CMBCADASTRO, CMBESPECIE, CMBCLASSE})
        if (c->isEnabled() && !c->isHidden() && FRACLIENTE->isAncestorOf(c) && c->currentText().isEmpty() &&
            (c != CMBESPECIE || antesDoNome(c))) {
            c->setFocus();
            return;
        }
    if (TXTNOMECLIENTE->isEnabled()) TXTNOMECLIENTE->setFocus();
    // Another page in front: its first field that takes the focus.
    QWidget *pagina = TABGERAL->currentWidget();
    if (TXTNOMECLIENTE->isVisible() || !pagina) return;
    for (QWidget *w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain())
        if (pagina->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QTabBar *>(w)) {
            w->setFocus();
            return;
        }
}

void TelaEntidade::CMBINDICADORIE_Click() {
    const QString t = CMBINDICADORIE->currentText();
    if (t.isEmpty()) return;
    if (t == QLatin1String("1-CONTRIBUINTE DO ICMS")) LBLCODIDIE = QStringLiteral("1");
    else if (t == QLatin1String("2-CONTRIBUINTE ISENTO DO ICMS")) LBLCODIDIE = QStringLiteral("2");
    else if (t == QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")) LBLCODIDIE = QStringLiteral("9");
    if (perfil().inscricao == PoliticaInscricao::PorIndicador) {
        // The indicator decides the box: exempt is "ISENTO", locked; the others
        // are typed. A number typed before the choice stays; only the exempt
        // word is taken back.
        const bool isento = LBLCODIDIE == QLatin1String("2");
        if (isento) TXTIE->setText(QStringLiteral("ISENTO"));
        else if (TXTIE->text() == QLatin1String("ISENTO")) TXTIE->clear();
        TXTIE->setEnabled(!isento);
    }
    if (CMBCLASSE->currentText() != QLatin1String("PESSOA FISICA") && MSKCNPJ->isEnabled()) MSKCNPJ->setFocus();
}

void TelaEntidade::CMBCADASTRO_Click() {
    const QString k = CMBCADASTRO->currentText();
    if (k.isEmpty()) return;
    if (perfil().especieNoCadastro) {
        // A species: the entity type and the plain kind, and the species' key.
        LBLIDtRS = QString::number(perfil().idtRS);
        LBLIDcRS = QStringLiteral("1");
        LBLIDeRS = QString::number(servicos::BUSCAR_CODIGO(k, perfil().tabelaEspecie, QStringLiteral("ESPECIE_RS"),
                                                           QStringLiteral("IDeRS")));
        classePelaEspecie();
        TXTNOMECLIENTE->setFocus();
        return;
    }
    FRACLIENTEPRINCIPAL->hide();
    FRAMATRIZ->hide();
    const QString idt = QString::number(perfil().idtRS);
    if (perfil().idcRSFixo) {
        // The kind only names the member: every record carries its kind code and type.
        LBLIDcRS = QString::number(perfil().idcRSFixo);
        LBLIDtRS = idt;
        LBLCMZ = QStringLiteral("0");
        return;
    }
    LBLIDcRS = QString::number(servicos::BUSCAR_CODIGO(k, QStringLiteral("SIS_RS_IDCADASTRO"), QStringLiteral("CADASTRO"),
                                                       QStringLiteral("IDcRS")));
    if (k == QLatin1String("SUBCLIENTE") || k == QLatin1String("RAZAO")) {
        CMBCLASSE->clear();
        CMBCLASSE->addItems(perfil().classes);
        CMBCLASSE->setCurrentIndex(-1);
        CMBCLASSE->setEnabled(true);
    } else {
        if (CMBCLASSE->findText(QStringLiteral("PESSOA JURIDICA")) < 0) CMBCLASSE->addItems(perfil().classes);
        CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
        rotina("CmbClasse_Click", [this] { CmbClasse_Click(); });
        CMBCLASSE->setEnabled(false);
    }
    if (k == QLatin1String("SUBCLIENTE")) {
        LBLIDtRS = QStringLiteral("2");
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItem(QStringLiteral("CLIENTE"));
        CMBTIPORAZAO->setCurrentText(QStringLiteral("CLIENTE"));
        rotina("CMBTIPORAZAO_Click", [this] { CMBTIPORAZAO_Click(); });
        CMBTIPORAZAO->setEnabled(false);
        FRACLIENTE->setEnabled(true);
        FRASELRAZAO->show();
        FRASELRAZAO->setEnabled(true);
        CMBRAZAOSOCIAL->setEnabled(true);
        LBLCMZ = QStringLiteral("0");
    } else if (k == QLatin1String("RAZAO")) {
        LBLIDtRS = idt;
        LBLCRS_PRI = QStringLiteral("0");
        LBLCMZ = QStringLiteral("0");
    } else if (k == QLatin1String("MATRIZ")) {
        LBLIDtRS = idt;
        LBLCRS_PRI = QStringLiteral("0");
    } else if (k == QLatin1String("FILIAL") && perfil().matrizFixa > 0) {
        // Every branch hangs on the one head office and carries its name;
        // with no head office stored yet the name is typed.
        LBLIDtRS = idt;
        if (!perfil().textos.rotuloFilial.isEmpty()) LBLMRAZAO->setText(perfil().textos.rotuloFilial);
        TELA_CHAMADORA = LBLFORMULARIO;
        LBLPROCESSO = QStringLiteral("INCLUIR_FILIAL");
        MODO_TELA_SALVO = LBLPROCESSO;
        LBLCMZ = QString::number(perfil().matrizFixa);
        LBLMATRIZ = banco(QStringLiteral("KORVANDE"))
                        .escalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE CMZ = ? ORDER BY CRS").arg(perfil().tabela),
                                 {perfil().matrizFixa})
                        .toString();
        FRAMATRIZ->show();
        LBLMATRIZV->setText(LBLMATRIZ);
        LBLCMZV->setText(LBLCMZ);
        TXTNOMECLIENTE->setText(LBLMATRIZ);
        TXTNOMECLIENTE->setEnabled(LBLMATRIZ.isEmpty());
        LBLCRS_PRI = QStringLiteral("0");
    } else if (k == QLatin1String("FILIAL")) {
        LBLIDtRS = idt;
        if (!perfil().textos.rotuloFilial.isEmpty()) LBLMRAZAO->setText(perfil().textos.rotuloFilial);
        TELA_CHAMADORA = LBLFORMULARIO;
        LBLPROCESSO = QStringLiteral("INCLUIR_FILIAL");
        MODO_TELA_SALVO = LBLPROCESSO;
        if (perfil().seletorFilial) abrirSeletorFilial(LBLFORMULARIO, LBLPROCESSO, {LBLIDtRS, LBLCRS, LBLMATRIZ});
        FRAMATRIZ->show();
        LBLMATRIZV->setText(LBLMATRIZ);
        LBLCMZV->setText(LBLCMZ);
        LBLCRS_PRI = QStringLiteral("0");
    }
    LBLCRSVISIVEL->setText(LBLCRS);
}

void TelaEntidade::CMBTIPORAZAO_Click() {
    if (CMBTIPORAZAO->currentText().isEmpty()) return;
    LBLIDtRSPRI = QString::number(servicos::BUSCAR_CODIGO(CMBTIPORAZAO->currentText(), QStringLiteral("SIS_RS_IDTIPO"),
                                                          QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
    servicos::CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, CMBTIPORAZAO->currentText());
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

void TelaEntidade::CMBRAZAOSOCIAL_Click() {
    const QString nome = CMBRAZAOSOCIAL->currentText();
    if (nome.isEmpty()) {
        CMBRAZAOSOCIAL->setFocus();
        return;
    }
    const QString tipo = CMBTIPORAZAO->currentText();
    LBLCRS_PRI = QString::number(servicos::BUSCAR_CRS_RAZAO(tipo, nome));
    LBLCMZPRI = QString::number(servicos::BUSCAR_CMZ_RAZAO(tipo, nome));
    LBLRAZAOPRINCIPAL = nome;
    LBLIDcRSPRI = QString::number(servicos::BUSCAR_IDCRS_RAZAO(tipo, nome));
    if (LBLIDcRSPRI.toInt() == 3) {
        TELA_CHAMADORA = LBLFORMULARIO;
        MODO_TELA_SALVO = LBLPROCESSO;
        abrirSeletorFilial(LBLFORMULARIO, LBLPROCESSO, {LBLIDtRSPRI, LBLCRS_PRI, LBLRAZAOPRINCIPAL});
    }
}

void TelaEntidade::CMBESPECIE_Click() {
    if (CMBESPECIE->currentText().isEmpty()) return;
    LBLIDeRS = QString::number(servicos::BUSCAR_CODIGO(CMBESPECIE->currentText(), perfil().tabelaEspecie,
                                                       QStringLiteral("ESPECIE_RS"), QStringLiteral("IDeRS")));
    classePelaEspecie();
}

// A member whose species decides the class: a company for the species
// listed, a person for any other. The class combo is locked, and the
// documents of the class left are not saved (paraRegistro, escrever).
void TelaEntidade::classePelaEspecie() {
    const PerfilCadastro &p = perfil();
    if (p.politicaClasse != PoliticaClasse::PorEspecie) return;
    CMBCLASSE->clear();
    CMBCLASSE->addItems({QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")});
    CMBCLASSE->setCurrentText(p.especiesEmpresa.contains(LBLIDeRS.toInt()) ? QStringLiteral("PESSOA JURIDICA")
                                                                           : QStringLiteral("PESSOA FISICA"));
    CMBCLASSE->setEnabled(false);
    rotina("CmbClasse_Click", [this] { CmbClasse_Click(); });
    // A person's indicator 2 does not pass to the company it became: the
    // company's indicator is chosen anew.
    if (empresa() && CMBINDICADORIE->currentText().isEmpty()) LBLCODIDIE.clear();
}

void TelaEntidade::BTCONFIRMAR_RS_Click() {
    FRACLIENTEPRINCIPAL->show();
    FRASELRAZAO->hide();
    LBLRAZAOPRINCIPAL = CMBRAZAOSOCIAL->currentText();
    LBLRAZAOPRINCIPALV->setText(LBLRAZAOPRINCIPAL);
}

void TelaEntidade::BTCANCELAR_RS_Click() {
    FRASELRAZAO->hide();
    FRACLIENTEPRINCIPAL->hide();
    FRACLIENTE->setEnabled(true);
}

void TelaEntidade::OPTIE_Click() {
    TXTIE->setEnabled(true);
    TXTIE->clear();
}

void TelaEntidade::OPTISENTO_Click() {
    TXTIE->setText(QStringLiteral("ISENTO"));
    TXTIE->setEnabled(false);
}

void TelaEntidade::CHKEND_ENTREGAIGUAL_Click() {
    if (!CHKEND_ENTREGAIGUAL) return;
    TABCADENDERECO->setTabVisible(1, !CHKEND_ENTREGAIGUAL->isChecked());
}

void TelaEntidade::CHKEND_FATIGUAL_Click() {
    if (CHKEND_FATIGUAL) TABCADENDERECO->setTabVisible(2, !CHKEND_FATIGUAL->isChecked()); }

void TelaEntidade::CMBATUACAO_Click() {
    const QString t = CMBATUACAO->currentText();
    if (t.isEmpty()) return;
    LBLcATUA = QString::number(
        servicos::BUSCAR_CODIGO(t, QStringLiteral("SIS_RS_ATUA"), QStringLiteral("NOME_ATUACAO"), QStringLiteral("cATUA")));
    servicos::CARREGAR_COMBO_FILTRO(CMBATIVIDADE, QStringLiteral("SIS_RS_ATUA_ATIVIDADE"), QStringLiteral("NOME_ATIVIDADE"),
                                    QStringLiteral("cATUA"), LBLcATUA);
    CMBATIVIDADE->setCurrentIndex(-1);
    FRAATIVIDADE->show();
}

void TelaEntidade::CMBATIVIDADE_Click() {
    const QString t = CMBATIVIDADE->currentText();
    if (t.isEmpty()) return;
    LBLcATCOM = QString::number(servicos::BUSCAR_CODIGO(t, QStringLiteral("SIS_RS_ATUA_ATIVIDADE"),
                                                        QStringLiteral("NOME_ATIVIDADE"), QStringLiteral("cATCOM")));
}

// ---- Addresses, lists and sub-screens -----------------------------------

void TelaEntidade::MOSTRAR_CEP() { rotina("MOSTRAR_CEP", [this] { endPrincipal->MOSTRAR_CEP(); }); }
void TelaEntidade::MOSTRAR_CEP_EE() { rotina("MOSTRAR_CEP_EE", [this] { endEntrega->MOSTRAR_CEP(); }); }
void TelaEntidade::MOSTRAR_CEP_EF() { rotina("MOSTRAR_CEP_EF", [this] { endFatura->MOSTRAR_CEP(); }); }

void TelaEntidade::AJUSTAR_GRIDCONTATO() {
    rotina("AJUSTAR_GRIDCONTATO", [this] { listas->AJUSTAR_GRIDCONTATO(); });
}
void TelaEntidade::CARREGAR_GRIDCONTATO() {
    rotina("CARREGAR_GRIDCONTATO", [this] { listas->CARREGAR_GRIDCONTATO(); });
}
void TelaEntidade::CARREGAR_GRIDFONE() {
    rotina("CARREGAR_GRIDFONE", [this] { listas->CARREGAR_GRIDFONE(); });
}
void TelaEntidade::CARREGAR_GRIDCOM() {
    rotina("CARREGAR_GRIDCOM", [this] { listas->CARREGAR_GRIDCOM(); });
}

namespace {
// Operation text and first mode handed to the phone and channel screens.
bool operacaoSub(const QString &sel, const QString &pse, const PerfilCadastro &p, const char *inclui, const char *mantem,
                 QString &selecao, QString &modo) {
    if (p.ehConsulta(sel, pse)) return false;
    if (p.ehInclusaoEscolhida(sel, pse)) {
        selecao = QString::fromUtf8(inclui);
        modo = QStringLiteral("INCLUIR");
    } else if (p.ehManutencao(sel, pse)) {
        selecao = QString::fromUtf8(mantem);
        modo = QStringLiteral("ALTERAR");
    }
    return true;
}
}  // namespace

void TelaEntidade::BTTELEFONE_Click() {
    QString selecao, modo;
    if (!operacaoSub(CMBSEL->currentText(), LBLPSE, perfil(), "IRS96-CADASTRAR IDFONE", "ERS96-MANUTENÇÃO IDFONE", selecao, modo))
        return;
    TELA_CHAMADORA = LBLFORMULARIO;
    abrirTelefones(LBLFORMULARIO, DonoSubcadastro::entidade(LBLIDtRS, LBLCRS, TXTNOMECLIENTE->text()), selecao, modo);
}

void TelaEntidade::BTCOMUNICACAO_Click() {
    QString selecao, modo;
    if (!operacaoSub(CMBSEL->currentText(), LBLPSE, perfil(), "CRS97-CADASTRAR IDCOM", "ERS97-MANUTENÇÃO IDCOM", selecao, modo))
        return;
    TELA_CHAMADORA = LBLFORMULARIO;
    abrirComunicacoes(LBLFORMULARIO, DonoSubcadastro::entidade(LBLIDtRS, LBLCRS, TXTNOMECLIENTE->text()), selecao, modo);
}

void TelaEntidade::BTCONTATO_Click() {
    TELA_CHAMADORA = LBLFORMULARIO;
    // The owner's name the contact register shows: the member's own box where it names one.
    const QString &nomeDono = perfil().campoDonoContato;
    const auto *dono = nomeDono.isEmpty() ? nullptr : findChild<QLineEdit *>(nomeDono);
    abrirContatos(LBLFORMULARIO, LBLIDtRS, LBLCRS, (dono ? dono : TXTNOMECLIENTE)->text(), LBLPROCESSO);
}

// Enter in a box that gives it no use of its own (no key rule took it, the
// box ignored it) left the focus where it was, and the next typing was
// added to the box: it moves on to the next field of the page in front,
// in tab order. The last field of a page keeps the focus rather than hand
// it to a command button, where the next Enter would act.
void TelaEntidade::keyPressEvent(QKeyEvent *e) {
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    QWidget *f = focusWidget();
    const bool campo = f && (qobject_cast<QLineEdit *>(f) || qobject_cast<QComboBox *>(f) ||
                             (qobject_cast<QAbstractButton *>(f) && !qobject_cast<QPushButton *>(f)));
    QWidget *pagina = TABGERAL->currentWidget();
    if (!enter || !campo || !pagina || !pagina->isAncestorOf(f)) {
        TelaCadastro::keyPressEvent(e);
        return;
    }
    e->accept();
    for (QWidget *w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
        if (pagina->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QTabBar *>(w)) {
            // The chain wraps to the page's start only past its last field.
            if (w == primeiroCampo(pagina)) return;
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

}  // namespace korv
