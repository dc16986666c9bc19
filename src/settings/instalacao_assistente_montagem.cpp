// The installation wizard's layout: the welcome line, the frame of each
// step, the button bar, and the wiring of their events.
#include "settings/instalacao_assistente.h"

#include "platform/maskedit.h"
#include "session/painel_medidas.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

namespace {

QLineEdit *caixa(QWidget *pai, const char *nome, int max = 0) {
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (max > 0) e->setMaxLength(max);
    return e;
}

QComboBox *combo(QWidget *pai, const char *nome, bool editavel = true) {
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(editavel);
    return c;
}

MaskEdBox *mascara(QWidget *pai, const char *nome, const char *m) {
    auto *e = new MaskEdBox(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMask(QLatin1String(m));
    return e;
}

QCheckBox *marca(QWidget *pai, const char *nome, const char *texto) {
    auto *c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QGroupBox *quadro(QWidget *pai, const char *nome, const char *titulo) {
    // A title's "&" is a letter, not a shortcut mark.
    auto *g = new QGroupBox(QString::fromUtf8(titulo).replace(QLatin1Char('&'), QStringLiteral("&&")), pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}

// Enter in a box runs f and is taken; other keys pass.
class EnterFiltro : public QObject {
public:
    EnterFiltro(QObject *alvo, std::function<void()> f) : QObject(alvo), m_f(std::move(f)) { alvo->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        m_f();
        return true;
    }

private:
    std::function<void()> m_f;
};

}  // namespace

SIS_FRMCONFIGURACAO::SIS_FRMCONFIGURACAO() {
    setObjectName(QStringLiteral("SIS_FRMCONFIGURACAO"));
    setWindowTitle(QStringLiteral("CONFIGURAÇÃO DO SISTEMA KORVANDE"));
    CMBSEL->hide();
    auto *raiz = new QVBoxLayout(this);

    LBLMSG = new QLabel(QStringLiteral("BENVINDO AO SISTEMA KORVANDE VERSAO 18.0 "), this);
    LBLMSG->setObjectName(QStringLiteral("LBLMSG"));
    QFont f = LBLMSG->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    LBLMSG->setFont(f);
    raiz->addWidget(LBLMSG);

    montarQuadroSenha(raiz);
    montarQuadroEmpresa(raiz);
    montarQuadroRegional(raiz);
    montarQuadrosModulos(raiz);
    montarBarra(raiz);
    ligarEventos();

    Receptores<ReceptorCep>::registrar(QStringLiteral("CONFIGURACAO"), this);
    Form_Load();
}

void SIS_FRMCONFIGURACAO::montarQuadroSenha(QVBoxLayout *raiz) {
    // Supervisor and activity.
    FRASENHA = quadro(this, "FRASENHA", "INFORME OS DADOS PARA PODEMOS CADASTRAR A SUA EMPRESA");
    {
        auto *g = new QGridLayout(FRASENHA);
        TXTEMPRESA = caixa(FRASENHA, "TXTEMPRESA", 100);
        TXTSUPERVISOR = caixa(FRASENHA, "TXTSUPERVISOR", 20);
        TXTSHASUPERVISOR = caixa(FRASENHA, "TXTSHASUPERVISOR");
        TXTSHASUPERVISOR->setEchoMode(QLineEdit::Password);
        TXTSHASUPERVISOR1 = caixa(FRASENHA, "TXTSHASUPERVISOR1");
        TXTSHASUPERVISOR1->setEchoMode(QLineEdit::Password);
        CMBATIVIDADE = combo(FRASENHA, "CMBATIVIDADE", false);
        int l = 0;
        for (auto [rotulo, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
                 {"REGISTRATO PARA", TXTEMPRESA},
                 {"SUPERVISOR", TXTSUPERVISOR},
                 {"SENHA DO SUPERVISOR", TXTSHASUPERVISOR},
                 {"CONFIRME A SENHA", TXTSHASUPERVISOR1},
                 {"ATIVIDADE DO SISTEMA", CMBATIVIDADE}}) {
            g->addWidget(new QLabel(QString::fromUtf8(rotulo), FRASENHA), l, 0);
            g->addWidget(w, l++, 1);
        }
        g->setRowStretch(l, 1);
    }
    raiz->addWidget(FRASENHA, 1);
}

void SIS_FRMCONFIGURACAO::montarQuadroEmpresa(QVBoxLayout *raiz) {
    // The firm's company data.
    FRAEMPRESA = quadro(this, "FRAEMPRESA", "CADASTRE AGORA OS DADOS DE SUA EMPRESA");
    {
        auto *g = new QGridLayout(FRAEMPRESA);
        TXTNOME = caixa(FRAEMPRESA, "TXTNOME", 150);
        TXTFANTASIA = caixa(FRAEMPRESA, "TXTFANTASIA", 150);
        MSKCEP = mascara(FRAEMPRESA, "MSKCEP", "#####-###");
        BTCEP = new QPushButton(QStringLiteral("CEP"), FRAEMPRESA);
        BTCEP->setObjectName(QStringLiteral("BTCEP"));
        BTCEP->setAutoDefault(false);
        TXTENDERECO = caixa(FRAEMPRESA, "TXTENDERECO", 150);
        TXTNUMERO = caixa(FRAEMPRESA, "TXTNUMERO", 20);
        TXTCOMPLEMENTO = caixa(FRAEMPRESA, "TXTCOMPLEMENTO", 60);
        TXTBAIRRO = caixa(FRAEMPRESA, "TXTBAIRRO", 100);
        CMBREGIAO = combo(FRAEMPRESA, "CMBREGIAO");
        CMBCIDADE = combo(FRAEMPRESA, "CMBCIDADE");
        LBLUF = new QLabel(FRAEMPRESA);
        LBLUF->setObjectName(QStringLiteral("LBLUF"));
        LBLUF->setMinimumWidth(painel::tw(500));
        CMBLOCAL = combo(FRAEMPRESA, "CMBLOCAL");
        CMBLOGRADOURO = combo(FRAEMPRESA, "CMBLOGRADOURO");
        CMBLOGRADOURO->hide();
        TXTDDD = caixa(FRAEMPRESA, "TXTDDD", 4);
        MSKTEL = mascara(FRAEMPRESA, "MSKTEL", "####.####");
        MSKTEL->setMascaraLonga(QStringLiteral("#####.####"));
        MSKFAX = mascara(FRAEMPRESA, "MSKFAX", "####.####");
        TXTEMAIL = caixa(FRAEMPRESA, "TXTEMAIL", 100);
        TXTSITE = caixa(FRAEMPRESA, "TXTSITE", 100);
        TXTCCM = caixa(FRAEMPRESA, "TXTCCM", 30);
        TXTIE = caixa(FRAEMPRESA, "TXTIE", 30);
        MSKCNPJ = mascara(FRAEMPRESA, "MSKCNPJ", "##.###.###/####-##");
        TXTMSG = caixa(FRAEMPRESA, "TXTMSG", 255);
        TXTHRAT = caixa(FRAEMPRESA, "TXTHRAT", 60);
        TXTSAC = caixa(FRAEMPRESA, "TXTSAC", 60);
        MSKCEP->setMinimumWidth(painel::tw(1800));
        auto *cep = new QHBoxLayout;
        cep->addWidget(MSKCEP);
        cep->addWidget(BTCEP);
        auto *cidade = new QHBoxLayout;
        cidade->addWidget(CMBCIDADE, 1);
        cidade->addWidget(LBLUF);
        auto par = [&](int l, int c, const char *rotulo, QWidget *w) {
            w->setMinimumWidth(painel::tw(2900));
            g->addWidget(new QLabel(QString::fromUtf8(rotulo), FRAEMPRESA), l, c);
            g->addWidget(w, l, c + 1);
        };
        auto parL = [&](int l, int c, const char *rotulo, QLayout *lay) {
            g->addWidget(new QLabel(QString::fromUtf8(rotulo), FRAEMPRESA), l, c);
            g->addLayout(lay, l, c + 1);
        };
        par(0, 0, "NOME DA EMPRESA :", TXTNOME);
        par(0, 2, "FANTASIA :", TXTFANTASIA);
        parL(1, 0, "INFORME O CEP TECLE ENTER", cep);
        par(1, 2, "ENDEREÇO COMPLETO DA EMPRESA  :", TXTENDERECO);
        par(2, 0, "NUMERO", TXTNUMERO);
        par(2, 2, "COMPLEMENTO", TXTCOMPLEMENTO);
        par(3, 0, "BAIRRO", TXTBAIRRO);
        par(3, 2, "REGIÃO", CMBREGIAO);
        parL(4, 0, "CIDADE / ESTADO", cidade);
        par(4, 2, "LOCAL DA EMPRESA", CMBLOCAL);
        par(5, 0, "DDD:", TXTDDD);
        par(5, 2, "TELEFONE :", MSKTEL);
        par(6, 0, "FAX :", MSKFAX);
        par(6, 2, "EMAIL :", TXTEMAIL);
        par(7, 0, "SITE :", TXTSITE);
        par(7, 2, "INSCRIÇAO MUNICIPAL:", TXTCCM);
        par(8, 0, "INSCRIÇAO ESTADUAL:", TXTIE);
        par(8, 2, "CNPJ/CGC:", MSKCNPJ);
        par(9, 0, "MENSAGEM DE PROPAGANDA :", TXTMSG);
        par(9, 2, "HORARIO DE ATENDIMENTO :", TXTHRAT);
        par(10, 0, "SAC :SERVIÇO ATD AO CLIENTE", TXTSAC);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        g->setRowStretch(11, 1);
    }
    raiz->addWidget(FRAEMPRESA, 1);
}

void SIS_FRMCONFIGURACAO::montarQuadroRegional(QVBoxLayout *raiz) {
    // Regional settings.
    FRACOFREGIONAL = quadro(this, "FRACOFREGIONAL", "CONFIGURACOES REGIONAIS");
    {
        auto *g = new QGridLayout(FRACOFREGIONAL);
        CMBPAIS = combo(FRACOFREGIONAL, "CMBPAIS");
        CMBCODAREA = combo(FRACOFREGIONAL, "CMBCODAREA");
        CMBIDIOMA = combo(FRACOFREGIONAL, "CMBIDIOMA");
        CMBMOEDA = combo(FRACOFREGIONAL, "CMBMOEDA");
        CMBSIGLA = combo(FRACOFREGIONAL, "CMBSIGLA");
        int l = 0;
        for (auto [rotulo, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
                 {"PAIS", CMBPAIS}, {"COD.AREA", CMBCODAREA}, {"IDIOMA", CMBIDIOMA},
                 {"MOEDA PADRAO", CMBMOEDA}, {"SIGLA", CMBSIGLA}}) {
            g->addWidget(new QLabel(QString::fromUtf8(rotulo), FRACOFREGIONAL), l, 0);
            g->addWidget(w, l++, 1);
        }
        g->addWidget(new QLabel(QStringLiteral("O SEU COMPUTADOR DEVE ESTAR CONFIGURADO COMO 9.999.999,00"),
                                FRACOFREGIONAL),
                     l++, 0, 1, 2);
        g->setRowStretch(l, 1);
    }
    raiz->addWidget(FRACOFREGIONAL, 1);
}

void SIS_FRMCONFIGURACAO::montarQuadrosModulos(QVBoxLayout *raiz) {
    // Modules to install.
    FRASELINSTALA = quadro(this, "FRASELINSTALA", "SELECIONE A OPÇAO DE INSTALAÇAO");
    {
        auto *h = new QHBoxLayout(FRASELINSTALA);
        FRAESTQVENDA = quadro(FRASELINSTALA, "FRAESTQVENDA", "ESTOQUE & VENDAS");
        FRAFINANCEIRO = quadro(FRASELINSTALA, "FRAFINANCEIRO", "FINANCEIRO");
        FRAFISCAL = quadro(FRASELINSTALA, "FRAFISCAL", "FISCAL");
        FRAESTATISTICA = quadro(FRASELINSTALA, "FRAESTATISTICA", "ESTATISTICA");
        CHKESTOQUE = marca(FRAESTQVENDA, "CHKESTOQUE", "ESTOQUE");
        CHKVENDAS = marca(FRAESTQVENDA, "CHKVENDAS", "VENDAS");
        CHKFINANCEIRO = marca(FRAFINANCEIRO, "CHKFINANCEIRO", "FINANCEIRO");
        CHKNOTAFISCAL = marca(FRAFISCAL, "CHKNOTAFISCAL", "NOTA FISCAL");
        CHKESTATISTICA = marca(FRAESTATISTICA, "CHKESTATISTICA", "ESTATISTICA");
        auto coluna = [&](QGroupBox *q, QCheckBox *a, QCheckBox *b) {
            auto *v = new QVBoxLayout(q);
            v->addWidget(a);
            if (b) v->addWidget(b);
            v->addStretch(1);
            h->addWidget(q);
        };
        coluna(FRAESTQVENDA, CHKESTOQUE, CHKVENDAS);
        coluna(FRAFINANCEIRO, CHKFINANCEIRO, nullptr);
        coluna(FRAFISCAL, CHKNOTAFISCAL, nullptr);
        coluna(FRAESTATISTICA, CHKESTATISTICA, nullptr);
    }
    raiz->addWidget(FRASELINSTALA, 1);
    FRAESPECIAL = quadro(this, "FRAESPECIAL", "APLICATIVOS");
    {
        auto *h = new QHBoxLayout(FRAESPECIAL);
        CHKBANCO = marca(FRAESPECIAL, "CHKBANCO", "BANCO DE DADOS");
        CHKCOMUNICACAO = marca(FRAESPECIAL, "CHKCOMUNICACAO", "COMUNICAÇÃO INTERNA");
        CHKACESSORIA = marca(FRAESPECIAL, "CHKACESSORIA", "ACESSORIA EMPRESARIAL");
        CHKFOLHAPAG = marca(FRAESPECIAL, "CHKFOLHAPAG", "FOLHA DE PAGAMENTO");
        for (QCheckBox *c : {CHKBANCO, CHKCOMUNICACAO, CHKACESSORIA, CHKFOLHAPAG}) h->addWidget(c);
    }
    raiz->addWidget(FRAESPECIAL);
    FRAGESTAOEMPRESARIAL = quadro(this, "FRAGESTAOEMPRESARIAL", "ATIVIDADE");
    {
        auto *h = new QHBoxLayout(FRAGESTAOEMPRESARIAL);
        LBLATIVIDADE = new QLabel(FRAGESTAOEMPRESARIAL);
        LBLATIVIDADE->setObjectName(QStringLiteral("LBLATIVIDADE"));
        h->addWidget(LBLATIVIDADE);
    }
    raiz->addWidget(FRAGESTAOEMPRESARIAL);
}

void SIS_FRMCONFIGURACAO::montarBarra(QVBoxLayout *raiz) {
    // Button bar PICTBOTOES.
    auto *barra = new QHBoxLayout;
    barra->addStretch(1);
    auto botao = [&](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        b->setMinimumSize(painel::tw(1200), painel::tw(600));
        barra->addWidget(b);
        return b;
    };
    BTABORTAR = botao("BTABORTAR", "ABORTAR");
    BTVOLTAR = botao("BTVOLTAR", "VOLTAR");
    BTAVANCAR = botao("BTAVANCAR", "AVANÇAR");
    BTSAIR = botao("BTSAIR", "SAIR");
    raiz->addLayout(barra);
}

void SIS_FRMCONFIGURACAO::ligarEventos() {
    // Only the e-mail changes case, to lower case; the rest stays as typed.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != TXTEMAIL) manterComoDigitado(e);
    for (QComboBox *c : findChildren<QComboBox *>()) manterComoDigitado(c);
    manterMinusculas(TXTEMAIL);

    connect(BTAVANCAR, &QPushButton::clicked, this, [this] { BTAVANCAR_Click(); });
    connect(BTCEP, &QPushButton::clicked, this, [this] { BTCEP_Click(); });
    connect(BTABORTAR, &QPushButton::clicked, this, [this] { BtAbortar_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    connect(CMBCIDADE, &QComboBox::activated, this, [this](int) { CMBCIDADE_Click(); });
    // A city typed in full gives its state as a chosen one does.
    connect(CMBCIDADE->lineEdit(), &QLineEdit::editingFinished, this, [this] { CMBCIDADE_Click(); });
    new EnterFiltro(MSKCEP, [this] { MSKCEP_Enter(); });
    // Enter in any other box goes to the step's next box; in its last box it
    // advances (saves the step), as AVANÇAR, the default button, does.
    BTAVANCAR->setDefault(true);
    for (QGroupBox *passo : {FRASENHA, FRAEMPRESA, FRACOFREGIONAL}) {
        QList<QWidget *> caixas;
        for (QWidget *w : passo->findChildren<QWidget *>())
            if ((qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())) ||
                qobject_cast<QComboBox *>(w))
                caixas << w;
        for (QWidget *w : caixas) {
            if (w == MSKCEP) continue;
            new EnterFiltro(w, [this, w, caixas] {
                const qsizetype i = caixas.indexOf(w);
                for (qsizetype j = i + 1; j < caixas.size(); ++j)
                    if (caixas[j]->isVisible() && caixas[j]->isEnabled()) {
                        caixas[j]->setFocus(Qt::TabFocusReason);
                        return;
                    }
                BTAVANCAR_Click();
            });
        }
    }
}

}  // namespace korv
