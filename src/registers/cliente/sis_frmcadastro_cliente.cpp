#include "registers/cliente/sis_frmcadastro_cliente.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/registro_telas.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korv {

namespace {

const char *const AJUDA_INICIAR =
    "CADASTRO DO CLIENTE - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO CLIENTE ,<< "
    "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO CLIENTE OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM "
    "NOVO CLIENTE NO CADASTRO ";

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

SIS_FRMCADASTRO_CLIENTE::SIS_FRMCADASTRO_CLIENTE() : TelaCadastro(perfilCliente()) {
    setObjectName(QStringLiteral("SIS_FRMCADASTRO_CLIENTE"));
    montarCliente();
    montarEnderecos();
    montarOutros();
    montarNfe();
    ligarRegras();
    BTCADASTRAR->setText(QStringLiteral("&Cadastrar Cliente"));
    auto *cep = menu->addAction(QStringLiteral("CADASTRO CEP"));
    cep->setObjectName(QStringLiteral("MNU_FRMCACCLI_CEP"));
    connect(cep, &QAction::triggered, this, [this] {
        rotina(34, "MNU_FRMCACCLI_CEP_Click", [] {
            abrirCadastroCep();
        });
    });
    auto *ct = menu->addAction(QStringLiteral("CADASTRO CONTATO"));
    ct->setObjectName(QStringLiteral("MNU_FRMCACCLI_CONTATO"));
    connect(ct, &QAction::triggered, this, [this] {
        rotina(35, "MNU_FRMCACCLI_CONTATO_Click", [] {
            TELA_PRONTA = QStringLiteral("NAO");
            TELA_CHAMADORA = QStringLiteral("CADASTRO CONTATO");
            abrirContatosGeral();
        });
    });
    menu->addAction(QStringLiteral("CADASTRO CONDOMINIO"))->setObjectName(QStringLiteral("MNU_FRMCACCLI_CONDOMINIO"));
    receber();
    Form_Load();
}

SIS_FRMCADASTRO_CLIENTE::~SIS_FRMCADASTRO_CLIENTE() {
    const QString nome = perfil().nomeTela;
    Receptores<ListaFones>::remover(nome, this);
    Receptores<ListaComunicacoes>::remover(nome, this);
    Receptores<ListaContatos>::remover(nome, this);
    Receptores<ReceptorFilial>::remover(nome, this);
    Receptores<ReceptorCep>::remover(nome, this);
}

// The sub-screens and the branch selector call back under the display name.
void SIS_FRMCADASTRO_CLIENTE::receber() {
    const QString nome = perfil().nomeTela;
    Receptores<ListaFones>::registrar(nome, this);
    Receptores<ListaComunicacoes>::registrar(nome, this);
    Receptores<ListaContatos>::registrar(nome, this);
    Receptores<ReceptorFilial>::registrar(nome, this);
    Receptores<ReceptorCep>::registrar(nome, this);
}

BlocoEndereco *SIS_FRMCADASTRO_CLIENTE::bloco(EnderecoCep e) const {
    switch (e) {
    case EnderecoCep::Principal: return endPrincipal;
    case EnderecoCep::Entrega: return endEntrega;
    case EnderecoCep::Fatura: return endFatura;
    }
    return endPrincipal;
}

QString SIS_FRMCADASTRO_CLIENTE::idCep(EnderecoCep endereco) const { return bloco(endereco)->LBLIDcep; }

void SIS_FRMCADASTRO_CLIENTE::definirIdCep(EnderecoCep endereco, const QString &idCep) {
    bloco(endereco)->LBLIDcep = idCep;
}

void SIS_FRMCADASTRO_CLIENTE::receberFilial(const EscolhaFilial &escolha) {
    rotina(30, "CMBCADASTRO_Click", [&] {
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

void SIS_FRMCADASTRO_CLIENTE::montarCliente() {
    FRACLIENTE = new QGroupBox(QStringLiteral("DADOS DO CLIENTE"), TABGERAL);
    FRACLIENTE->setObjectName(QStringLiteral("FRACLIENTE"));
    auto *g = new QGridLayout(FRACLIENTE);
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
    linha(QStringLiteral("CADASTRO"),
          QStringLiteral("CADASTRO -DEFINE O TIPO DE CADASTRO -CLIENTE - SUB CLIENTE -E O CLIENTE DO CLIENTE -MATRIZ - "
                         "FILIAL "),
          CMBCADASTRO);
    CMBCLASSE = combo(FRACLIENTE, "CMBCLASSE");
    linha(QStringLiteral("CLASSE CLIENTE .:"), QStringLiteral("CLASSE DA RAZAO SOCIAL -PESSOA FISICA OU PESSOA JURIDICA"),
          CMBCLASSE);
    TXTNOMECLIENTE = texto(FRACLIENTE, "TXTNOMECLIENTE", 60);
    linha(QStringLiteral("RAZAO SOCIAL-NOME DO CLIENTE - 60 caracteres"), QStringLiteral("RAZAO SOCIAL - NOME DA RAZAO SOCIAL"),
          TXTNOMECLIENTE);
    TXTFANTASIA = texto(FRACLIENTE, "TXTFANTASIA", 40);
    linha(QStringLiteral("NOME FANTASIA-40 caracteres"), QStringLiteral("NOME FANTASIA DA RAZAO SOCIAL"), TXTFANTASIA);
    TXTETIQUETA = texto(FRACLIENTE, "TXTETIQUETA", 10);
    linha(QStringLiteral("ETIQUETA  10 caracteres"), QString(), TXTETIQUETA);
    MSKCPF = mascara(FRACLIENTE, "MSKCPF", "###.###.###-##");
    MSKCNPJ = mascara(FRACLIENTE, "MSKCNPJ", "##.###.###/####-##");
    LBLMCPFCNPJ = linha(QStringLiteral("CPF"), QStringLiteral("CPF-CADASTRO DE PESSOA FISICA -CNPJ-CADASTRO DE PESSOA JURIDICA"),
                        MSKCPF, MSKCNPJ);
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
    g->setRowStretch(r, 1);
    TABGERAL->addTab(FRACLIENTE, QStringLiteral("Dados do Cliente"));
}

void SIS_FRMCADASTRO_CLIENTE::montarEnderecos() {
    TABCADENDERECO = new TabStrip(TABGERAL);
    TABCADENDERECO->setObjectName(QStringLiteral("TABCADENDERECO"));
    TABCADENDERECO->setToolTip(QStringLiteral("CEP-CODIGO DO ENDEREÇAMENTO POSTAL"));
    const PerfilCadastro &p = perfil();
    endPrincipal = new BlocoEndereco(BlocoEndereco::Tipo::Principal, p.chamadorCep, TABCADENDERECO);
    endEntrega = new BlocoEndereco(BlocoEndereco::Tipo::Entrega, p.chamadorCepEntrega, TABCADENDERECO);
    endFatura = new BlocoEndereco(BlocoEndereco::Tipo::Fatura, p.chamadorCepFatura, TABCADENDERECO);
    auto *principal = new QWidget(TABCADENDERECO);
    principal->setObjectName(QStringLiteral("FRAENDERECO_PRINCIPAL"));
    auto *vp = new QVBoxLayout(principal);
    CHKEND_ENTREGAIGUAL = new QCheckBox(QStringLiteral("ENDEREÇO DE ENTREGA IGUAL AO ENDEREÇO PRINCIPAL"), principal);
    CHKEND_ENTREGAIGUAL->setObjectName(QStringLiteral("CHKEND_ENTREGAIGUAL"));
    CHKEND_FATIGUAL = new QCheckBox(QStringLiteral("ENDEREÇO DE FATURAMENTO  IGUAL AO ENDEREÇO PRINCIPAL"), principal);
    CHKEND_FATIGUAL->setObjectName(QStringLiteral("CHKEND_FATIGUAL"));
    vp->addWidget(CHKEND_ENTREGAIGUAL);
    vp->addWidget(CHKEND_FATIGUAL);
    vp->addWidget(endPrincipal);
    TABCADENDERECO->addTab(principal, QStringLiteral("PRINCIPAL"));
    TABCADENDERECO->addTab(endEntrega, QStringLiteral("ENTREGA E RETIRA"));
    TABCADENDERECO->addTab(endFatura, QStringLiteral("FATURAMENTO E COBRANÇA"));
    TABGERAL->addTab(TABCADENDERECO, QStringLiteral("Endereço"));
    // The place search uses the main address's code labels.
    pesquisa->LBLCUF = &endPrincipal->LBLCUF;
    pesquisa->LBLCMUN = &endPrincipal->LBLCMUN;
    pesquisa->LBLcBAIRRO = &endPrincipal->LBLcBAIRRO;
    pesquisa->LBLCLG = &endPrincipal->LBLCLG;
    for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura}) {
        b->tratar = [this](const char *l, const char *n, std::function<void()> f) { tratar(l, n, f); };
        b->antesDeAbrirCep = [] {};
        b->nomeTela = p.nomeTela;
        connect(b, &BlocoEndereco::cepProcurado, this, [this](const QString &palavra, const QString &cep) {
            MODO_TELA_SALVO = LBLPROCESSO;
            TELA_CHAMADORA = LBLFORMULARIO;
            LBLBUSCACEP = palavra;
            LBLCEP = cep;
        });
    }
}

void SIS_FRMCADASTRO_CLIENTE::montarOutros() {
    TABINFO = new TabStrip(TABGERAL);
    TABINFO->setObjectName(QStringLiteral("TABINFO"));
    auto *contatos = new QWidget(TABINFO);
    auto *vc = new QVBoxLayout(contatos);
    FRACONTATOS_PRINCIPAL = new QGroupBox(QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE"), contatos);
    FRACONTATOS_PRINCIPAL->setObjectName(QStringLiteral("FRACONTATOS_PRINCIPAL"));
    auto *f = new QFormLayout(FRACONTATOS_PRINCIPAL);
    TXTCONTATOPRINCIPAL = texto(FRACONTATOS_PRINCIPAL, "TXTCONTATOPRINCIPAL", 30);
    TXTCONTATOPRINCIPAL->setToolTip(QStringLiteral("NOME DO CONTATO PRINCIPAL DA EMPRESA"));
    TXTEMAIL = texto(FRACONTATOS_PRINCIPAL, "TXTEMAIL", 30);
    TXTEMAIL->setToolTip(QStringLiteral("EMAIL - ENDEREÇO DE CORREIO ELETRONICO "));
    MSKTELEFONE = mascara(FRACONTATOS_PRINCIPAL, "MSKTELEFONE", "####-####");
    MSKTELEFONE->setToolTip(QStringLiteral("FONE - TELEFONE "));
    MSKFAX = mascara(FRACONTATOS_PRINCIPAL, "MSKFAX", "####-####");
    MSKFAX->setToolTip(QStringLiteral("FAX - NUMERO DE FAX"));
    f->addRow(QStringLiteral("CONTATO :"), TXTCONTATOPRINCIPAL);
    f->addRow(QStringLiteral("FONE:"), MSKTELEFONE);
    f->addRow(QStringLiteral("FAX:"), MSKFAX);
    f->addRow(QStringLiteral("EMAIL:"), TXTEMAIL);
    vc->addWidget(FRACONTATOS_PRINCIPAL);
    FRACONTATOS_OUTROS = new QGroupBox(QStringLiteral("OUTROS"), contatos);
    FRACONTATOS_OUTROS->setObjectName(QStringLiteral("FRACONTATOS_OUTROS"));
    listas = new ListasContato(FRACONTATOS_OUTROS);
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
    TABINFO->addTab(contatos, QStringLiteral("Contatos"));

    TABOUTROS = new TabStrip(TABINFO);
    TABOUTROS->setObjectName(QStringLiteral("TABOUTROS"));
    FRAINDICADO = new QGroupBox(QStringLiteral("COMO VOCE NOS CONHECEU"), TABOUTROS);
    FRAINDICADO->setObjectName(QStringLiteral("FRAINDICADO"));
    auto *gi = new QGridLayout(FRAINDICADO);
    CMBINFOCONHECER = combo(FRAINDICADO, "CMBINFOCONHECER");
    gi->addWidget(CMBINFOCONHECER, 0, 0, 1, 2);
    FRAATIVIDADE = new QGroupBox(QStringLiteral("ATIVIDADE DO CLIENTE"), FRAINDICADO);
    FRAATIVIDADE->setObjectName(QStringLiteral("FRAATIVIDADE"));
    CMBATIVIDADE = combo(FRAATIVIDADE, "CMBATIVIDADE");
    (new QHBoxLayout(FRAATIVIDADE))->addWidget(CMBATIVIDADE);
    CMBATUACAO = combo(FRAINDICADO, "CMBATUACAO");
    CMBATUACAO->setToolTip(QStringLiteral("ATUAÇÃO -DEFINE A AREA DE ATUAÇÃO DA EMPRESA"));
    gi->addWidget(new QLabel(QStringLiteral("ATUAÇÃO.:"), FRAINDICADO), 1, 0);
    gi->addWidget(CMBATUACAO, 1, 1);
    gi->addWidget(FRAATIVIDADE, 2, 0, 1, 2);
    gi->addWidget(new QLabel(QStringLiteral("INDICAÇÃO"), FRAINDICADO), 3, 0);
    FRAINDICACAO = new QGroupBox(FRAINDICADO);
    FRAINDICACAO->setObjectName(QStringLiteral("FRAINDICACAO"));
    auto *hind = new QHBoxLayout(FRAINDICACAO);
    CMBINDICADOR = combo(FRAINDICACAO, "CMBINDICADOR");
    TXTINDICADOR = texto(FRAINDICACAO, "TXTINDICADOR", 6);
    hind->addWidget(CMBINDICADOR);
    hind->addWidget(TXTINDICADOR);
    gi->addWidget(FRAINDICACAO, 4, 0, 1, 2);
    CHKMPE = new QCheckBox(QStringLiteral("PERMITE EMAIL MARKETING"), FRAINDICADO);
    CHKMPE->setObjectName(QStringLiteral("CHKMPE"));
    gi->addWidget(CHKMPE, 5, 0, 1, 2);
    FRAINDICADO->hide();
    FRAINDICACAO->hide();
    TABOUTROS->addTab(FRAINDICADO, QStringLiteral("Pesquisa - Marketing"));

    FRAOUTROS = new QGroupBox(QStringLiteral("OUTROS"), TABOUTROS);
    FRAOUTROS->setObjectName(QStringLiteral("FRAOUTROS"));
    auto *go = new QGridLayout(FRAOUTROS);
    FRAMOSTRA = new PainelStatus(QStringLiteral("STATUS DO CLIENTE"),
                                 [](qint16 s) { return servicos::BUSCAR_STATUS_CADASTRO_CLIENTE(s); }, FRAOUTROS);
    go->addWidget(FRAMOSTRA, 0, 0, 1, 4);
    CMBESPECIE = combo(FRAOUTROS, "CMBESPECIE");
    CMBESPECIE->setToolTip(QStringLiteral("DEFINE O TIPO DE RELACIONAMENTO DO CLIENTE COM A EMPRESA"));
    go->addWidget(new QLabel(QStringLiteral("ESPECIE RAZÃO"), FRAOUTROS), 1, 0);
    go->addWidget(CMBESPECIE, 1, 1);
    TXTREFERENCIALOCALEND = texto(FRAOUTROS, "TXTREFERENCIALOCALEND", 255);
    TXTREFERENCIALOCALEND->setToolTip(QStringLiteral("MOSTRA O LOCAL DE REFERENCIA DO ENDEREÇO DA RAZAO SOCIAL"));
    go->addWidget(new QLabel(QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO DO CLIENTE"), FRAOUTROS), 2, 0);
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
    TABOUTROS->addTab(FRAOUTROS, QStringLiteral("Outras Informaçoes"));
    TABINFO->addTab(TABOUTROS, QStringLiteral("Relacionamento"));
    TABGERAL->addTab(TABINFO, QStringLiteral("Outras Informaçoes"));
}

void SIS_FRMCADASTRO_CLIENTE::ligarRegras() {
    manterMinusculas(TXTEMAIL);
    auto enter = [](QWidget *proximo, RegraTecla resto) {
        return [=](int k) {
            if (k == 13) {
                if (proximo && proximo->isEnabled()) proximo->setFocus();
                return k;
            }
            return resto(k);
        };
    };
    auto abaEndereco = [this](RegraTecla resto) {
        return [=, this](int k) {
            if (k == 13) {
                TABGERAL->setTab(1);
                return k;
            }
            return resto(k);
        };
    };
    regraTeclas(TXTNOMECLIENTE, enter(TXTFANTASIA, semPonto));
    regraTeclas(TXTFANTASIA, enter(TXTETIQUETA, semVirgulaEPonto));
    regraTeclas(TXTETIQUETA, enter(CMBCLASSE, semPonto));
    regraTeclas(MSKCNPJ, enter(TXTIE, soDigitos));
    regraTeclas(TXTIE, abaEndereco(digitosEPonto));
    regraTeclas(MSKCPF, enter(TXTRG, soDigitos));
    regraTeclas(TXTRG, abaEndereco(soDigitos));
    regraTeclas(endPrincipal->TXTNUMERO, enter(endPrincipal->CMBCOMPLEMENTO, semVirgulaEPonto));
    regraTeclas(endPrincipal->TXTCOMPLEMENTO, [](int k) { return k == 13 ? k : semVirgulaEPonto(k); });
    for (BlocoEndereco *b : {endEntrega, endFatura}) {
        regraTeclas(b->TXTNUMERO, [b](int k) {
            if (k == 13) {
                (b->CMBCOMPLEMENTO->currentText().isEmpty() ? static_cast<QWidget *>(b->CMBCOMPLEMENTO)
                                                            : static_cast<QWidget *>(b->TXTCOMPLEMENTO))
                    ->setFocus();
                return k;
            }
            return semVirgulaEPonto(k);
        });
        regraTeclas(b->MSKCNPJ, enter(b->TXTIE, soDigitos));
    }
    regraTeclas(endFatura->TXTIE, [](int k) { return k == 13 ? k : digitosEPonto(k); });
    regraTeclas(TXTCONTATOPRINCIPAL, enter(MSKTELEFONE, semVirgulaEPonto));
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
    for (QComboBox *c : {CMBCLASSE, endPrincipal->CMBCOMPLEMENTO, endEntrega->CMBCOMPLEMENTO, endFatura->CMBCOMPLEMENTO,
                         CMBINFOCONHECER})
        regraTeclas(c, nenhuma);

    auto clique = [this](QComboBox *c, int cod, const char *nome, void (SIS_FRMCADASTRO_CLIENTE::*m)()) {
        connect(c, &QComboBox::activated, this, [=, this](int) { rotina(cod, nome, [=, this] { (this->*m)(); }); });
    };
    clique(CMBCADASTRO, 30, "CMBCADASTRO_Click", &SIS_FRMCADASTRO_CLIENTE::CMBCADASTRO_Click);
    clique(CMBCLASSE, 23, "CmbClasse_Click", &SIS_FRMCADASTRO_CLIENTE::CmbClasse_Click);
    clique(CMBINDICADORIE, 93, "CMBINDICADORIE_Click", &SIS_FRMCADASTRO_CLIENTE::CMBINDICADORIE_Click);
    clique(CMBTIPORAZAO, 21, "CMBTIPORAZAO_Click", &SIS_FRMCADASTRO_CLIENTE::CMBTIPORAZAO_Click);
    clique(CMBRAZAOSOCIAL, 127, "CMBRAZAOSOCIAL_Click", &SIS_FRMCADASTRO_CLIENTE::CMBRAZAOSOCIAL_Click);
    clique(CMBESPECIE, 107, "CMBESPECIE_Click", &SIS_FRMCADASTRO_CLIENTE::CMBESPECIE_Click);
    clique(CMBINFOCONHECER, 122, "CMBINFOCONHECER_Click", &SIS_FRMCADASTRO_CLIENTE::CMBINFOCONHECER_Click);
    clique(CMBINDICADOR, 26, "CMBINDICADOR_Click", &SIS_FRMCADASTRO_CLIENTE::CMBINDICADOR_Click);
    clique(CMBATUACAO, 111, "CMBATUACAO_Click", &SIS_FRMCADASTRO_CLIENTE::CMBATUACAO_Click);
    clique(CMBATIVIDADE, 27, "CMBATIVIDADE_Click", &SIS_FRMCADASTRO_CLIENTE::CMBATIVIDADE_Click);
    connect(OPTIE, &QRadioButton::clicked, this, [this] { rotina(55, "OPTIE_Click", [this] { OPTIE_Click(); }); });
    connect(OPTISENTO, &QRadioButton::clicked, this, [this] { rotina(58, "OPTISENTO_Click", [this] { OPTISENTO_Click(); }); });
    connect(CHKEND_ENTREGAIGUAL, &QCheckBox::stateChanged, this,
            [this](int) { rotina(90, "CHKEND_ENTREGAIGUAL_Click", [this] { CHKEND_ENTREGAIGUAL_Click(); }); });
    connect(CHKEND_FATIGUAL, &QCheckBox::stateChanged, this,
            [this](int) { rotina(91, "CHKEND_FATIGUAL_Click", [this] { CHKEND_FATIGUAL_Click(); }); });
    connect(BTCONFIRMAR_RS, &QPushButton::clicked, this,
            [this] { rotina(114, "BTCONFIRMAR_RS_Click", [this] { BTCONFIRMAR_RS_Click(); }); });
    connect(BTCANCELAR_RS, &QPushButton::clicked, this,
            [this] { rotina(113, "BTCANCELAR_RS_Click", [this] { BTCANCELAR_RS_Click(); }); });
    connect(listas->BTTELEFONE, &QPushButton::clicked, this,
            [this] { rotina(104, "BTTELEFONE_Click", [this] { BTTELEFONE_Click(); }); });
    connect(listas->BTCOMUNICACAO, &QPushButton::clicked, this,
            [this] { rotina(103, "BTCOMUNICAÇÃO_Click", [this] { BTCOMUNICACAO_Click(); }); });
    connect(listas->BTCONTATO, &QPushButton::clicked, this,
            [this] { rotina(12, "BTCONTATO_Click", [this] { BTCONTATO_Click(); }); });
    connect(BTCADASTRAR, &QPushButton::clicked, this, [this] { rotina("", "", [this] { BTCADASTRAR_Click(); }); });
    connect(BTVER, &QPushButton::clicked, this, [this] { rotina("", "", [this] { BTVER_Click(); }); });

    // Checks on leaving a field.
    new AoSair(MSKCNPJ, [this] { rotina(78, "MSKCNPJ_LostFocus", [this] { documentoAoSair(MSKCNPJ, true); }); });
    new AoSair(endEntrega->MSKCNPJ,
               [this] { rotina(43, "MSKCNPJ_EE_LostFocus", [this] { documentoAoSair(endEntrega->MSKCNPJ, true); }); });
    new AoSair(endFatura->MSKCNPJ,
               [this] { rotina(45, "MSKCNPJ_EF_LostFocus", [this] { documentoAoSair(endFatura->MSKCNPJ, true); }); });
    new AoSair(MSKCPF, [this] { rotina(48, "MSKCPF_LostFocus", [this] { documentoAoSair(MSKCPF, false); }); });
    new AoSair(TXTIE, [this] {
        rotina(76, "TXTIE_LostFocus", [this] { inscricaoAoSair(TXTIE, endPrincipal->LBLUF->text(), endPrincipal->LBLCMUN); });
    });
    new AoSair(endEntrega->TXTIE, [this] {
        rotina(72, "TXTIE_EE_LostFocus",
               [this] { inscricaoAoSair(endEntrega->TXTIE, endEntrega->LBLUF->text(), endEntrega->LBLCMUN); });
    });
    new AoSair(endFatura->TXTIE, [this] {
        rotina(74, "TXTIE_EF_LostFocus",
               [this] { inscricaoAoSair(endFatura->TXTIE, endFatura->LBLUF->text(), endFatura->LBLCMUN); });
    });
    new AoSair(TXTNOMECLIENTE, [this] {
        rotina(132, "TXTNOMECLIENTE_LostFocus", [this] {
            if (!TXTNOMECLIENTE->text().isEmpty())
                duplicadoAoSair(TXTNOMECLIENTE, QStringLiteral("RAZAO_SOCIAL"),
                                QStringLiteral("O NOME DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
        });
    });
    new AoSair(TXTFANTASIA, [this] {
        rotina(71, "TXTFANTASIA_LostFocus", [this] {
            if (!TXTFANTASIA->text().isEmpty())
                duplicadoAoSair(TXTFANTASIA, QStringLiteral("FANTASIA"),
                                QStringLiteral("O NOME FANTASIA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
        });
    });
    new AoSair(TXTETIQUETA, [this] {
        rotina(71, "TXTETIQUETA_LostFocus", [this] {
            duplicadoAoSair(TXTETIQUETA, QStringLiteral("ETIQUETA"),
                            QStringLiteral("A ETIQUETA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
        });
    });
    new AoSair(MSKTELEFONE, [this] {
        rotina(54, "MSKTELEFONE_LostFocus", [this] {
            if (MSKTELEFONE->Text() != MSKTELEFONE->textoVazio())
                duplicadoAoSair(MSKTELEFONE, QStringLiteral("TELEFONE"),
                                QStringLiteral("O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
        });
    });
    new AoSair(MSKFAX, [this] {
        rotina(50, "MSKFAX_LostFocus", [this] {
            if (MSKFAX->Text() != MSKFAX->textoVazio())
                duplicadoAoSair(MSKFAX, QStringLiteral("FAX"),
                                QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
        });
    });
    new AoSair(TXTEMAIL, [this] {
        rotina(69, "TXTEMAIL_LostFocus", [this] {
            if (!servicos::VALIDAR_EMAIL(TXTEMAIL->text())) {
                TXTEMAIL->clear();
                return;
            }
            duplicadoAoSair(TXTEMAIL, QStringLiteral("EMAIL"),
                            QStringLiteral("O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"));
        });
    });
}

void SIS_FRMCADASTRO_CLIENTE::documentoAoSair(MaskEdBox *m, bool cnpj) {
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

void SIS_FRMCADASTRO_CLIENTE::inscricaoAoSair(QLineEdit *ie, const QString &uf, const QString &cmun) {
    if (CMBCLASSE->currentText() != QLatin1String("PESSOA JURIDICA") || uf.isEmpty() || cmun.isEmpty() ||
        ie->text().isEmpty())
        return;
    if (servicos::VALIDAR_INSCRICAO_ESTADUAL(uf, ie->text(), cmun.toLongLong())) return;
    MsgBox(QStringLiteral("INSCRIÇÃO ESTADUAL INFORMADA NÃO E VALIDA!-POR FAVOR VERIFIQUE O NUMERO DIGITADO"));
    if (ie->isEnabled()) ie->setFocus();
}

void SIS_FRMCADASTRO_CLIENTE::duplicadoAoSair(QWidget *w, const QString &coluna, const QString &mensagem) {
    QString valor;
    if (auto *m = qobject_cast<MaskEdBox *>(w)) valor = m->Text();
    else if (auto *t = qobject_cast<QLineEdit *>(w)) valor = t->text();
    QString sql = QStringLiteral("SELECT CRS FROM sis_rs_cliente WHERE %1 = ?").arg(coluna);
    QVariantList v{valor};
    if (modoEh({"ALTERAR"})) {
        sql += QStringLiteral(" AND CRS <> ?");
        v << LBLCRS.toLongLong();
    }
    if (banco(QStringLiteral("KORVANDE")).escalar(sql, v).isValid()) MsgBox(mensagem);
}

void SIS_FRMCADASTRO_CLIENTE::LIMPAR_CAMPOS() {
    rotina(3, "LIMPAR_CAMPOS", [this] {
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
                             TXTREFERENCIALOCALEND, TXTINDICADOR})
            t->clear();
        TXTIE->setEnabled(true);
        OPTIE->setChecked(true);
        CMBCLASSE->setCurrentIndex(-1);
        CMBESPECIE->setCurrentIndex(-1);
        CMBINDICADORIE->setCurrentIndex(-1);
        CMBINFOCONHECER->setCurrentIndex(-1);
        CMBINDICADOR->setCurrentIndex(-1);
        CMBATUACAO->setCurrentIndex(-1);
        CMBATIVIDADE->setCurrentIndex(-1);
        CHKMPE->setChecked(false);
        for (QLabel *l : {LblDtCadastro, LblDtAtualizacao, LBLDTULTIMOCONTATO, LBLMATRIZV, LBLCMZV, LBLRAZAOPRINCIPALV})
            l->clear();
        // Every value of the record on screen goes, so none is saved onto the next record.
        for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura}) b->limpar();
        for (QString *s : {&LBLIDcRS, &LBLCMZ, &LBLMATRIZ, &LBLRAZAOPRINCIPAL, &LBLCRS_PRI, &LBLIDtRSPRI, &LBLIDcRSPRI,
                           &LBLCMZPRI, &LBLCLISUB, &LBLIDeRS, &LBLCODIDIE, &LBLSPS, &LBLSPS_NEW, &LBLCODCONDOMINIO,
                           &LBLCADASTROENTREGA, &LBLCADASTROFATURA, &LBLcATUA, &LBLcATCOM, &LBLcINDICADOR, &LBLcRSI,
                           &LBLcPpgda, &docGuardado, &docGuardado2, &ieEntregaGuardada, &ieFaturaGuardada})
            s->clear();
        if (modoEh({"INICIAR"})) LBLIDtRS.clear();
    });
}

void SIS_FRMCADASTRO_CLIENTE::CARREGAR_COMBO() {
    if (!modoEh({"VISUALIZAR"})) {
        if (modoEh({"CADASTRAR", "SEL", "INCLUIR"})) {
            using servicos::CARREGAR_COMBO;
            CARREGAR_COMBO(CMBCADASTRO, QStringLiteral("SIS_RS_IDCADASTRO"), QStringLiteral("CADASTRO"));
            for (BlocoEndereco *b : {endPrincipal, endEntrega, endFatura}) {
                CARREGAR_COMBO(b->CMBCOMPLEMENTO, QStringLiteral("ZTR_COMPLEMENTO"), QStringLiteral("NOME_CCE"));
                b->CMBCOMPLEMENTO->setCurrentText(QStringLiteral("S/COMPLEMENTO"));
                const char *cod = b == endPrincipal ? "S-0092-00022" : (b == endEntrega ? "S-0092-00105" : "S-0092-00106");
                tratar(cod, "CMBCOMPLEMENTO_Click", [b] { b->CMBCOMPLEMENTO_Click(); });
            }
            CARREGAR_COMBO(CMBESPECIE, QStringLiteral("sis_rs_cliente_ESPECIE"), QStringLiteral("ESPECIE_RS"));
            CARREGAR_COMBO(CMBATUACAO, QStringLiteral("SIS_RS_ATUA"), QStringLiteral("NOME_ATUACAO"));
            CMBESPECIE->setCurrentText(QStringLiteral("USUARIO"));
            CARREGAR_COMBO(CMBINFOCONHECER, QStringLiteral("sis_rs_cliente_marketing_indicador"),
                           QStringLiteral("NOME_INDICADOR"));
            for (QComboBox *c : {CMBCADASTRO, CMBATUACAO, CMBINFOCONHECER}) c->setCurrentIndex(-1);
        }
    } else {
        LBLARQUIVONFE->clear();
        File1->clear();
    }
    if (modoEh({"REPARAR", "CONSULTAR"})) {
        pesquisa->CMBOPCAO->clear();
        pesquisa->CMBOPCAO->addItems({QStringLiteral("DIRETO GRID"), QStringLiteral("CIDADE/BAIRRO"), QStringLiteral("OUTROS")});
        rotina(10, "CmbOpcao_Click", [this] { pesquisa->CmbOpcao_Click(); });
    }
}

void SIS_FRMCADASTRO_CLIENTE::MOSTRAR_OBJETOS() {
    TelaCadastro::MOSTRAR_OBJETOS();
    for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
    FRASELRAZAO->hide();
    FRAMATRIZ->hide();
    FRACLIENTEPRINCIPAL->hide();
    TABINFO->show();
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
        LBLAJUDA->setText(QString::fromUtf8(AJUDA_INICIAR));
    } else if (modoEh({"VISUALIZAR"})) {
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(
            QStringLiteral("SELECIONE O ARQUIVO XML DA NOTA FISCAL ELETRONICA ,QUE VOCE DESEJA IMPORTAR O CLIENTE"));
        FRAARQUIVO->show();
    } else if (modoEh({"INCLUIR", "CADASTRAR"})) {
        FRAOPCAO->show();
        LBLAJUDA->hide();
        CMBCADASTRO->setEnabled(true);
        CMBSEL->setEnabled(false);
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        FRACLIENTE->setEnabled(true);
        CMBCADASTRO->setCurrentText(QStringLiteral("RAZAO"));
        rotina(30, "CMBCADASTRO_Click", [this] { CMBCADASTRO_Click(); });
        CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
        rotina(23, "CmbClasse_Click", [this] { CmbClasse_Click(); });
        TABGERAL->setTabVisible(1, true);
        TABCADENDERECO->setTabVisible(0, true);
        const bool comCep = modoEh({"CADASTRAR"}) && !endPrincipal->LBLIDcep.isEmpty() &&
                            endPrincipal->LBLIDcep != QLatin1String("0");
        endPrincipal->setEnabled(true);
        endPrincipal->mostrarAjuda(!comCep);
        for (BlocoEndereco *b : {endEntrega, endFatura}) {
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
        FRAINDICADO->show();
        FRAINDICADO->setEnabled(true);
        FRAINDICACAO->hide();
        FRAOUTROS->setEnabled(true);
        LBLSPS = QStringLiteral("820");
        FRAMOSTRA->LBLSTATUSKORVANDE->setText(servicos::BUSCAR_STATUS(QStringLiteral("KORVANDE"), 820));
        FRAMOSTRA->LBLSTATUSPARADO->setText(QStringLiteral("CADASTRO DE CLIENTE NOVO"));
        CMBESPECIE->setCurrentText(QStringLiteral("USUARIO"));
        LBLIDeRS = QString::number(servicos::BUSCAR_CODIGO(QStringLiteral("USUARIO"), QStringLiteral("sis_rs_cliente_ESPECIE"),
                                                           QStringLiteral("ESPECIE_RS"), QStringLiteral("IDeRS")));
        LblDtCadastro->setText(DATA_SISTEMA);
        LblDtAtualizacao->setText(DATA_SISTEMA);
        if (modoEh({"CADASTRAR"})) LBLPROCESSO = QStringLiteral("INCLUIR");
    } else if (modoEh({"SEL", "ALTERAR"})) {
        const bool sel = modoEh({"SEL"});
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
        if (CMBCLASSE->currentText() == QLatin1String("PESSOA JURIDICA")) {
            CHKEND_ENTREGAIGUAL->show();
            CHKEND_FATIGUAL->show();
            CHKEND_ENTREGAIGUAL->setChecked(LBLCADASTROENTREGA != QLatin1String("N"));
            if (LBLCADASTROENTREGA == QLatin1String("N")) {
                TABCADENDERECO->setTabVisible(1, true);
                endEntrega->mostrarAjuda(false);
            }
            CHKEND_FATIGUAL->setChecked(LBLCADASTROFATURA != QLatin1String("N"));
            if (LBLCADASTROFATURA == QLatin1String("N")) {
                TABCADENDERECO->setTabVisible(2, true);
                endFatura->mostrarAjuda(false);
            }
        }
        endEntrega->setEnabled(!sel);
        endFatura->setEnabled(!sel);
        TABGERAL->setTabVisible(2, true);
        FRACONTATOS_PRINCIPAL->setEnabled(!sel);
        FRACONTATOS_MSGCAD->hide();
        FRACONTATOS_OUTROS->show();
        if (sel) {
            rotina(99, "CARREGAR_GRIDCOM", [this] { listas->CARREGAR_GRIDCOM(); });
            rotina(95, "CARREGAR_GRIDCONTATO", [this] { listas->CARREGAR_GRIDCONTATO(); });
            rotina(97, "CARREGAR_GRIDFONE", [this] { listas->CARREGAR_GRIDFONE(); });
        } else {
            for (QPushButton *b : {listas->BTCONTATO, listas->BTTELEFONE, listas->BTCOMUNICACAO}) b->show();
        }
        TABINFO->setTabVisible(0, true);
        TABINFO->setTabVisible(1, true);
        FRAINDICADO->show();
        FRAINDICADO->setEnabled(!sel);
        if (sel) {
            const int k = LBLcINDICADOR.toInt();
            const char *titulo = k == 2   ? "NOME DO CLIENTE QUE LHE INDICOU"
                                 : k == 3 ? "NOME DO FABRICANTE QUE LHE INDICOU "
                                 : k == 4 ? "NOME DO FORNECEDOR QUE LHE INDICOU "
                                 : k == 6 ? "MEIO DE PROPAGANDA"
                                          : nullptr;
            if (titulo) {
                FRAINDICACAO->show();
                FRAINDICACAO->setTitle(QString::fromUtf8(titulo));
                FRAINDICACAO->setEnabled(k == 6);
            }
        }
        if (!LBLcATUA.isEmpty() && !LBLcATCOM.isEmpty()) FRAATIVIDADE->show();
        FRAOUTROS->setEnabled(!sel);
    }
}

// ---- Classification -----------------------------------------------------

void SIS_FRMCADASTRO_CLIENTE::CmbClasse_Click() {
    const QString classe = CMBCLASSE->currentText();
    if (classe.isEmpty()) return;
    for (QWidget *w : std::initializer_list<QWidget *>{MSKCNPJ, MSKCPF, TXTIE, TXTRG, LBLMRGIE, LBLMCPFCNPJ, OPTISENTO,
                                                       OPTIE, CHKEND_ENTREGAIGUAL, CHKEND_FATIGUAL})
        w->hide();
    CMBINDICADORIE->setEnabled(true);
    TABCADENDERECO->setTabVisible(1, false);
    TABCADENDERECO->setTabVisible(2, false);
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
        rotina(93, "CMBINDICADORIE_Click", [this] { CMBINDICADORIE_Click(); });
        CMBINDICADORIE->setEnabled(false);
    } else if (classe == QLatin1String("PESSOA JURIDICA")) {
        CHKEND_ENTREGAIGUAL->show();
        CHKEND_FATIGUAL->show();
        TABCADENDERECO->setTabVisible(1, true);
        TABCADENDERECO->setTabVisible(2, true);
        CHKEND_ENTREGAIGUAL->setChecked(false);
        CHKEND_FATIGUAL->setChecked(false);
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
    }
}

void SIS_FRMCADASTRO_CLIENTE::CMBINDICADORIE_Click() {
    const QString t = CMBINDICADORIE->currentText();
    if (t.isEmpty()) return;
    if (t == QLatin1String("1-CONTRIBUINTE DO ICMS")) LBLCODIDIE = QStringLiteral("1");
    else if (t == QLatin1String("2-CONTRIBUINTE ISENTO DO ICMS")) LBLCODIDIE = QStringLiteral("2");
    else if (t == QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")) LBLCODIDIE = QStringLiteral("9");
    if (CMBCLASSE->currentText() != QLatin1String("PESSOA FISICA") && MSKCNPJ->isEnabled()) MSKCNPJ->setFocus();
}

void SIS_FRMCADASTRO_CLIENTE::CMBCADASTRO_Click() {
    const QString k = CMBCADASTRO->currentText();
    if (k.isEmpty()) return;
    FRACLIENTEPRINCIPAL->hide();
    FRAMATRIZ->hide();
    LBLIDcRS = QString::number(servicos::BUSCAR_CODIGO(k, QStringLiteral("SIS_RS_IDCADASTRO"), QStringLiteral("CADASTRO"),
                                                       QStringLiteral("IDcRS")));
    if (k == QLatin1String("SUBCLIENTE") || k == QLatin1String("RAZAO")) {
        CMBCLASSE->clear();
        CMBCLASSE->addItems({QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")});
        CMBCLASSE->setCurrentIndex(-1);
        CMBCLASSE->setEnabled(true);
    } else {
        if (CMBCLASSE->findText(QStringLiteral("PESSOA JURIDICA")) < 0)
            CMBCLASSE->addItems({QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")});
        CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
        rotina(23, "CmbClasse_Click", [this] { CmbClasse_Click(); });
        CMBCLASSE->setEnabled(false);
    }
    if (k == QLatin1String("SUBCLIENTE")) {
        LBLIDtRS = QStringLiteral("2");
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItem(QStringLiteral("CLIENTE"));
        CMBTIPORAZAO->setCurrentText(QStringLiteral("CLIENTE"));
        rotina(21, "CMBTIPORAZAO_Click", [this] { CMBTIPORAZAO_Click(); });
        CMBTIPORAZAO->setEnabled(false);
        FRACLIENTE->setEnabled(true);
        FRASELRAZAO->show();
        FRASELRAZAO->setEnabled(true);
        CMBRAZAOSOCIAL->setEnabled(true);
        LBLCMZ = QStringLiteral("0");
    } else if (k == QLatin1String("RAZAO")) {
        LBLIDtRS = QStringLiteral("1");
        LBLCRS_PRI = QStringLiteral("0");
        LBLCMZ = QStringLiteral("0");
    } else if (k == QLatin1String("MATRIZ")) {
        LBLIDtRS = QStringLiteral("1");
        LBLCRS_PRI = QStringLiteral("0");
    } else if (k == QLatin1String("FILIAL")) {
        LBLIDtRS = QStringLiteral("1");
        TELA_CHAMADORA = LBLFORMULARIO;
        LBLPROCESSO = QStringLiteral("INCLUIR_FILIAL");
        MODO_TELA_SALVO = LBLPROCESSO;
        abrirSeletorFilial(LBLFORMULARIO, LBLPROCESSO, {LBLIDtRS, LBLCRS, LBLMATRIZ});
        FRAMATRIZ->show();
        LBLMATRIZV->setText(LBLMATRIZ);
        LBLCMZV->setText(LBLCMZ);
        LBLCRS_PRI = QStringLiteral("0");
    }
    LBLCRSVISIVEL->setText(LBLCRS);
}

void SIS_FRMCADASTRO_CLIENTE::CMBTIPORAZAO_Click() {
    if (CMBTIPORAZAO->currentText().isEmpty()) return;
    LBLIDtRSPRI = QString::number(servicos::BUSCAR_CODIGO(CMBTIPORAZAO->currentText(), QStringLiteral("SIS_RS_IDTIPO"),
                                                          QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
    servicos::CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, CMBTIPORAZAO->currentText());
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

void SIS_FRMCADASTRO_CLIENTE::CMBRAZAOSOCIAL_Click() {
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

void SIS_FRMCADASTRO_CLIENTE::CMBESPECIE_Click() {
    if (CMBESPECIE->currentText().isEmpty()) return;
    LBLIDeRS = QString::number(servicos::BUSCAR_CODIGO(CMBESPECIE->currentText(), QStringLiteral("sis_rs_cliente_ESPECIE"),
                                                       QStringLiteral("ESPECIE_RS"), QStringLiteral("IDeRS")));
}

void SIS_FRMCADASTRO_CLIENTE::BTCONFIRMAR_RS_Click() {
    FRACLIENTEPRINCIPAL->show();
    FRASELRAZAO->hide();
    LBLRAZAOPRINCIPAL = CMBRAZAOSOCIAL->currentText();
    LBLRAZAOPRINCIPALV->setText(LBLRAZAOPRINCIPAL);
}

void SIS_FRMCADASTRO_CLIENTE::BTCANCELAR_RS_Click() {
    FRASELRAZAO->hide();
    FRACLIENTEPRINCIPAL->hide();
    FRACLIENTE->setEnabled(true);
}

void SIS_FRMCADASTRO_CLIENTE::OPTIE_Click() {
    TXTIE->setEnabled(true);
    TXTIE->clear();
}

void SIS_FRMCADASTRO_CLIENTE::OPTISENTO_Click() {
    TXTIE->setText(QStringLiteral("ISENTO"));
    TXTIE->setEnabled(false);
}

void SIS_FRMCADASTRO_CLIENTE::CHKEND_ENTREGAIGUAL_Click() {
    TABCADENDERECO->setTabVisible(1, !CHKEND_ENTREGAIGUAL->isChecked());
}

void SIS_FRMCADASTRO_CLIENTE::CHKEND_FATIGUAL_Click() { TABCADENDERECO->setTabVisible(2, !CHKEND_FATIGUAL->isChecked()); }

// ---- Marketing ----------------------------------------------------------

void SIS_FRMCADASTRO_CLIENTE::CMBINFOCONHECER_Click() {
    const QString t = CMBINFOCONHECER->currentText();
    if (t.isEmpty()) return;
    LBLcINDICADOR = QString::number(servicos::BUSCAR_CODIGO(t, QStringLiteral("sis_rs_cliente_marketing_indicador"),
                                                            QStringLiteral("NOME_INDICADOR"), QStringLiteral("cINDICADOR")));
    FRAINDICACAO->hide();
    switch (LBLcINDICADOR.toInt()) {
    case 2:
        FRAINDICACAO->setTitle(QStringLiteral("INFORME O NOME DO CLIENTE QUE LHE INDICOU"));
        servicos::CARREGAR_COMBO_RAZAO(CMBINDICADOR, QStringLiteral("CLIENTE"));
        break;
    case 3:
        FRAINDICACAO->setTitle(QStringLiteral("INFORME O NOME DO FABRICANTE QUE LHE INDICOU "));
        servicos::CARREGAR_COMBO(CMBINDICADOR, QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("FABRICANTE"));
        break;
    case 4:
        FRAINDICACAO->setTitle(QStringLiteral("INFORME O NOME DO FORNECEDOR QUE LHE INDICOU "));
        servicos::CARREGAR_COMBO_RAZAO(CMBINDICADOR, QStringLiteral("FORNECEDOR"));
        break;
    case 6:
        FRAINDICACAO->setTitle(QStringLiteral("INFORME O MEIO DE PROPAGANDA"));
        servicos::CARREGAR_COMBO(CMBINDICADOR, QStringLiteral("ZTR_PROPAGANDA"), QStringLiteral("NOME_PROPAGANDA"));
        break;
    default: return;
    }
    CMBINDICADOR->setCurrentIndex(-1);
    FRAINDICACAO->show();
    FRAINDICACAO->setEnabled(true);
}

void SIS_FRMCADASTRO_CLIENTE::CMBINDICADOR_Click() {
    const QString t = CMBINDICADOR->currentText();
    if (t.isEmpty()) return;
    LBLcPpgda.clear();
    LBLcRSI.clear();
    auto cod = [&](const char *tab, const char *nome, const char *k) {
        return QString::number(
            servicos::BUSCAR_CODIGO(t, QString::fromLatin1(tab), QString::fromLatin1(nome), QString::fromLatin1(k)));
    };
    switch (LBLcINDICADOR.toInt()) {
    case 2: LBLcRSI = cod("sis_rs_cliente", "RAZAO_SOCIAL", "CRS"); break;
    case 3: LBLcRSI = cod("SIS_PRODUTO_FABR", "FABRICANTE", "cFABR"); break;
    case 4: LBLcRSI = cod("SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CRS"); break;
    case 6: LBLcPpgda = cod("ZTR_PROPAGANDA", "NOME_PROPAGANDA", "cPpgda"); break;
    default: break;
    }
}

void SIS_FRMCADASTRO_CLIENTE::CMBATUACAO_Click() {
    const QString t = CMBATUACAO->currentText();
    if (t.isEmpty()) return;
    LBLcATUA = QString::number(
        servicos::BUSCAR_CODIGO(t, QStringLiteral("SIS_RS_ATUA"), QStringLiteral("NOME_ATUACAO"), QStringLiteral("cATUA")));
    servicos::CARREGAR_COMBO_FILTRO(CMBATIVIDADE, QStringLiteral("SIS_RS_ATUA_ATIVIDADE"), QStringLiteral("NOME_ATIVIDADE"),
                                    QStringLiteral("cATUA"), LBLcATUA);
    CMBATIVIDADE->setCurrentIndex(-1);
    FRAATIVIDADE->show();
}

void SIS_FRMCADASTRO_CLIENTE::CMBATIVIDADE_Click() {
    const QString t = CMBATIVIDADE->currentText();
    if (t.isEmpty()) return;
    LBLcATCOM = QString::number(servicos::BUSCAR_CODIGO(t, QStringLiteral("SIS_RS_ATUA_ATIVIDADE"),
                                                        QStringLiteral("NOME_ATIVIDADE"), QStringLiteral("cATCOM")));
}

// ---- Addresses, lists and sub-screens -----------------------------------

void SIS_FRMCADASTRO_CLIENTE::MOSTRAR_CEP() { rotina(39, "MOSTRAR_CEP", [this] { endPrincipal->MOSTRAR_CEP(); }); }
void SIS_FRMCADASTRO_CLIENTE::MOSTRAR_CEP_EE() { rotina(40, "MOSTRAR_CEP_EE", [this] { endEntrega->MOSTRAR_CEP(); }); }
void SIS_FRMCADASTRO_CLIENTE::MOSTRAR_CEP_EF() { rotina(41, "MOSTRAR_CEP_EF", [this] { endFatura->MOSTRAR_CEP(); }); }

void SIS_FRMCADASTRO_CLIENTE::AJUSTAR_GRIDCONTATO() {
    rotina(94, "AJUSTAR_GRIDCONTATO", [this] { listas->AJUSTAR_GRIDCONTATO(); });
}
void SIS_FRMCADASTRO_CLIENTE::CARREGAR_GRIDCONTATO() {
    rotina(95, "CARREGAR_GRIDCONTATO", [this] { listas->CARREGAR_GRIDCONTATO(); });
}
void SIS_FRMCADASTRO_CLIENTE::CARREGAR_GRIDFONE() {
    rotina(97, "CARREGAR_GRIDFONE", [this] { listas->CARREGAR_GRIDFONE(); });
}
void SIS_FRMCADASTRO_CLIENTE::CARREGAR_GRIDCOM() {
    rotina(99, "CARREGAR_GRIDCOM", [this] { listas->CARREGAR_GRIDCOM(); });
}

namespace {
// Operation text and first mode handed to the phone and channel screens.
bool operacaoSub(const QString &sel, const PerfilCadastro &p, const char *inclui, const char *mantem, QString &selecao,
                 QString &modo) {
    if (sel == p.operacoes.textoConsultar) return false;
    if (sel == p.operacoes.textoIncluir) {
        selecao = QString::fromUtf8(inclui);
        modo = QStringLiteral("INCLUIR");
    } else if (sel == p.operacoes.textoManutencao) {
        selecao = QString::fromUtf8(mantem);
        modo = QStringLiteral("ALTERAR");
    }
    return true;
}
}  // namespace

void SIS_FRMCADASTRO_CLIENTE::BTTELEFONE_Click() {
    QString selecao, modo;
    if (!operacaoSub(CMBSEL->currentText(), perfil(), "IRS96-CADASTRAR IDFONE", "ERS96-MANUTENÇÃO IDFONE", selecao, modo))
        return;
    TELA_CHAMADORA = LBLFORMULARIO;
    abrirTelefones(LBLFORMULARIO, DonoSubcadastro::entidade(LBLIDtRS, LBLCRS, TXTNOMECLIENTE->text()), selecao, modo);
}

void SIS_FRMCADASTRO_CLIENTE::BTCOMUNICACAO_Click() {
    QString selecao, modo;
    if (!operacaoSub(CMBSEL->currentText(), perfil(), "CRS97-CADASTRAR IDCOM", "ERS97-MANUTENÇÃO IDCOM", selecao, modo))
        return;
    TELA_CHAMADORA = LBLFORMULARIO;
    abrirComunicacoes(LBLFORMULARIO, DonoSubcadastro::entidade(LBLIDtRS, LBLCRS, TXTNOMECLIENTE->text()), selecao, modo);
}

void SIS_FRMCADASTRO_CLIENTE::BTCONTATO_Click() {
    TELA_CHAMADORA = LBLFORMULARIO;
    abrirContatos(LBLFORMULARIO, LBLIDtRS, LBLCRS, TXTNOMECLIENTE->text(), LBLPROCESSO);
}

}  // namespace korv
