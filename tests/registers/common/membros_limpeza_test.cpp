// What the return to the start empties on the screen of each member of the
// register family, as one table over the members: every field the screen
// has holds a value, the cancel brings the screen back to the start, and a
// field is empty afterwards exactly where the member's own clearing names it.
// A hidden code goes with the box or list that shows it, where the clearing
// empties that box (the postal code's key with the postal code, a list's
// code with its list), whatever the member's clearing says of the code:
// otherwise it would be saved onto the next include while the screen shows
// none.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"
#include "registers/common/cadastro_pesquisa.h"
#include "registers/common/tela_entidade.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace korv;
using namespace korv::teste;

namespace {

// The names each member's own clearing empties (where the clearing of the
// old screen named a field otherwise, the screen's name stands, with the
// old name in the comment).
const QStringList CLIENTE{"LBLCRS", "CMBSEL", "CMBOPCAO", "CMBCADASTRO", "MSKNIVER", "MSKCEP", "MSKCNPJ", "MSKCPF",
                          "TXTNOMECLIENTE", "TXTFANTASIA", "TXTIE", "TXTRG", "TXTNUMERO", "TXTCOMPLEMENTO", "CMBCLASSE",
                          "CMBESPECIE", "LBLENDERECO", "LBLBAIRRO", "LBLCIDADE", "LBLUF", "LBLREGIAOCIDADE",
                          "LblDtCadastro", "LblDtAtualizacao", "LBLDTULTIMOCONTATO"};
const QStringList FORNECEDOR{"LBLCRS", "LBLPAIS", "LblDtCadastro", "LblDtAtualizacao", "LBLUF", "TXTCOMPLEMENTO", "TXTIE",
                             "TXTNOMECLIENTE", "TXTNUMERO", "TXTETIQUETA", "TXTFANTASIA", "TXTRG", "MSKCEP",
                             "MSKTELEFONE", "MSKFAX", "MSKCNPJ", "MSKCPF", "CMBOPCAO", "CMBSEL"};
// LBLCMZ was LBLCODMATRIZ there; LBLCLG_EE and _EF were LBLCODLGRA_EE and _EF.
const QStringList EMPRESA{
    "TXTCCM", "TXTCOMPLEMENTO", "TXTCOMPLEMENTO_EE", "TXTCOMPLEMENTO_EF", "TXTCONTATOPRINCIPAL", "TXTEMAIL",
    "TXTETIQUETA", "TXTFANTASIA", "TXTIE", "TXTNOMECLIENTE", "TXTNUMERO", "TXTNUMERO_EE", "TXTOPCAO", "TXTPESQUISA",
    "TXTSITE", "TXTSUFRAMA", "LBLBAIRRO", "LBLBAIRRO_EE", "LBLBAIRRO_EF", "LBLCADASTROENTREGA", "LBLCADASTROFATURA",
    "LBLcATUA", "LBLcBAIRRO", "LBLCCE", "LBLCCE_EE", "LBLCCE_EF", "LBLCIDADE", "LBLCIDADE_EE", "LBLCIDADE_EF", "LBLCMUN",
    "LBLcMUN_EE", "LBLcMUN_EF", "LBLCODCONDOMINIO", "LBLCODIDIE", "LBLCLG", "LBLCLG_EE", "LBLCLG_EF", "LBLCMZ",
    "LBLCODPESQUISA", "LBLCRS", "LBLCONDOMINIO", "LBLCPAIS", "LBLCSTMATRIZ", "LBLCUF", "LBLCUF_EE", "LBLCUF_EF"};
// MSKNIVER was MSKNSCIMENTO there.
const QStringList FUNCIONARIO{"LBLCRS",   "TXTAGENCIA", "TXTCOMPLEMENTO", "TXTCONTA",  "MSKCPF", "TXTCPROF",
                              "TXTEMAIL", "MSKDESLIG",  "MSKDTADM",       "MSKNIVER",  "TXTNUMERO", "TXTPIS",
                              "TXTRG",    "LBLUF"};
const QStringList FORESTRANGEIRO{"LBLCRS",    "LblDtCadastro", "LblDtAtualizacao", "TXTCOMPLEMENTO",
                                 "TXTNOMECLIENTE", "TXTNUMERO", "TXTETIQUETA", "TXTFANTASIA",
                                 "MSKTELEFONE", "MSKFAX",    "CMBOPCAO",      "CMBSEL"};
const QStringList MODELO{"LBLCRS",          "CMBSEL",         "CMBOPCAO",      "CMBCADASTRO",    "TXTPESQUISA",
                         "TXTCOMPLEMENTO",  "TXTFANTASIA",    "TXTNOMECLIENTE", "TXTNUMERO",     "LBLBAIRRO",
                         "LBLENDERECO",     "LblDtAtualizacao", "LblDtCadastro", "LBLUF",          "LBLCIDADE",
                         "LBLREGIAOCIDADE", "MSKCEP",         "MSKCNPJ"};
const QStringList BANCO{"LBLCRS",      "CMBSEL",       "CMBOPCAO",    "CMBESPECIE_RS",  "TXTAGENCIA",    "TXTPESQUISA",
                        "TXTNOMECLIENTE", "TXTFANTASIA", "TXTNUMERO",  "TXTCOMPLEMENTO", "LBLENDERECO",  "LBLBAIRRO",
                        "LBLCIDADE",   "LBLUF",        "LBLREGIAOCIDADE", "LblDtCadastro", "LblDtAtualizacao", "MSKCEP",
                        "MSKCNPJ"};
const QStringList CONVIDADO{"LBLCRS", "CMBSEL", "CMBOPCAO", "LBLBAIRRO", "TXTCOMPLEMENTO", "TXTCONTATOPRINCIPAL",
                            "LBLENDERECO", "TXTFANTASIA", "TXTNOMECLIENTE", "TXTNUMERO", "TXTRG", "LblDtAtualizacao",
                            "LblDtCadastro", "LBLUF", "LBLDTULTIMOCONTATO", "LBLCIDADE", "LBLREGIAOCIDADE", "MSKCEP",
                            "MSKCPF"};
const QStringList SOCIO{"LBLCRS", "CMBSEL", "CMBOPCAO", "TXTFANTASIA", "TXTETIQUETA", "TXTEMAIL", "TXTNOMECLIENTE",
                        "TXTNUMERO", "TXTOPCAO", "TXTPERCENTUAL", "TXTPESQUISA", "TXTRG", "TXTCOMPLEMENTO",
                        "TXTCONTATOPRINCIPAL", "LBLENDERECO", "LBLBAIRRO", "LBLCSTMATRIZ", "LblDtAtualizacao",
                        "LblDtCadastro", "LBLUF", "LBLDTULTIMOCONTATO", "LBLCIDADE", "LBLREGIAOCIDADE", "MSKCEP",
                        "MSKCPF"};
// The principal's labels too, so that an include that picks no principal
// writes none still held from the record shown before.
const QStringList RAZAOAUTO{"LBLCRS",      "CMBSEL",      "CMBOPCAO",       "TXTPESQUISA", "TXTCOMPLEMENTO",
                            "TXTFANTASIA", "TXTNOMECLIENTE", "TXTNUMERO",   "LBLBAIRRO",   "LBLENDERECO",
                            "LblDtAtualizacao", "LblDtCadastro", "LBLUF",   "LBLCIDADE",   "LBLREGIAOCIDADE",
                            "MSKCEP",      "MSKCPF",      "LBLCRS_PRI",     "LBLIDtRSPRI", "LBLIDcRSPRI",
                            "LBLCMZPRI",   "LBLRAZAOPRINCIPAL"};
const QStringList CONDOMINIO{"LBLCRS",   "CMBSEL",       "CMBOPCAO",      "TXTPESQUISA", "TXTCONTATOPRINCIPAL",
                             "TXTEMAIL", "TXTIE",        "TXTNUMERO",     "LblDtAtualizacao", "LblDtCadastro",
                             "LBLUF",    "MSKCEP",       "MSKTELEFONE",   "MSKFAX",      "MSKCNPJ"};
// The key stays: an include picked empties it by itself.
const QStringList CONTADOR{"LBLPAIS", "LblDtCadastro", "LblDtAtualizacao", "LBLUF", "TXTCOMPLEMENTO", "TXTEMAIL",
                           "TXTSITE", "TXTCRC",        "MSKCEP",           "MSKTELEFONE", "MSKFAX",      "MSKCNPJ",
                           "MSKCPF",  "CMBOPCAO",      "TXTOPCAO",         "CMBSEL"};
const QStringList DIA_DIA{"LBLCRS",         "LblDtCadastro", "LblDtAtualizacao", "TXTCOMPLEMENTO",
                          "TXTNOMECLIENTE", "TXTNUMERO",     "TXTFANTASIA",      "CMBSEL"};

const struct {
    const char *classe;
    QStringList limpos;
    // An include keeps the head office's key of the record shown last (the
    // warehouse's branch takes its head office from it).
    bool matrizFica = false;
} MEMBROS[] = {
    {"SIS_FRMCADASTRO_CLIENTE", CLIENTE},
    {"SIS_FRMCADASTRO_FORNECEDOR", FORNECEDOR},
    {"SIS_FRMCADASTRO_EMPRESA", EMPRESA},
    {"SIS_FRMCADASTRO_FUNCIONARIO", FUNCIONARIO},
    {"SIS_FRMCADASTRO_FORESTRANGEIRO", FORESTRANGEIRO},
    {"SIS_FRMCADASTRO_ORGAOPUBLICO", MODELO},
    {"SIS_FRMCADASTRO_IGREJA_GERAL", MODELO},
    {"SIS_FRMCADASTRO_FUNDACAO", MODELO},
    {"SIS_FRMCADASTRO_CARTORIO", MODELO},
    {"SIS_FRMCADASTRO_ONG", MODELO},
    {"SIS_FRMCADASTRO_PSPUBLICO", MODELO},
    {"SIS_FRMCADASTRO_SINDICATO", MODELO},
    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", MODELO},
    {"SIS_FRMCADASTRO_SEGURADORA", MODELO},
    {"SIS_FRMCADASTRO_BANCO", BANCO},
    {"SIS_FRMCADASTRO_ADMINISTRADORA", MODELO + QStringList{"TXTIE", "MSKTELEFONE"}},
    {"SIS_FRMCADASTRO_TRANSPORTADORA", MODELO},
    {"SIS_FRMCADASTRO_CONVIDADO", CONVIDADO},
    {"SIS_FRMCADASTRO_SOCIO", SOCIO},
    {"SIS_FRMCADASTRO_RAZAOAUTO", RAZAOAUTO},
    {"SIS_FRMCADASTRO_CONDOMINIO", CONDOMINIO},
    {"SIS_FRMCADASTRO_CONTADOR", CONTADOR},
    {"SIS_FRMCADASTRO_ARMAZEM", FORNECEDOR, true},
    {"SIS_FRMCADASTRO_PSSERVICO", FORNECEDOR},
    {"SIS_FRMCADASTRO_RENDA_GANHO", DIA_DIA},
    {"SIS_FRMCADASTRO_FORDIADIA", DIA_DIA},
};

// The hidden codes, each with the box or list that shows it: emptied with it.
const QPair<const char *, const char *> CODIGO_DO_CAMPO[] = {
    {"LBLIDcep", "MSKCEP"},       {"LBLCMUN", "LBLCIDADE"},       {"LBLCPAIS", "LBLPAIS"},
    {"LBLIDeRS", "CMBESPECIE"},   {"LBLIDeRS", "CMBESPECIE_RS"},  {"LBLCODIDIE", "CMBINDICADORIE"},
    {"LBLcATUA", "CMBATUACAO"},   {"LBLcATCOM", "CMBATIVIDADE"},  {"LBLCCE", "CMBCOMPLEMENTO"},
};

// The fields a return to the start may leave or empty: the screen's boxes,
// combos, labels and check boxes by their object names (those a screen
// lacks are skipped), and the hidden codes.
const char *const CAMPOS[] = {
    "LBLCRS", "CMBOPCAO", "CMBCADASTRO", "TXTPESQUISA", "TXTOPCAO", "MSKNIVER", "MSKCEP", "MSKCNPJ", "MSKCPF",
    "MSKTELEFONE", "MSKFAX", "TXTNOMECLIENTE", "TXTFANTASIA", "TXTETIQUETA", "TXTIE", "TXTRG", "TXTCONTATOPRINCIPAL",
    "TXTEMAIL", "TXTSITE", "TXTREFERENCIALOCALEND", "TXTNUMERO", "TXTCOMPLEMENTO", "CMBCOMPLEMENTO", "CMBCLASSE",
    "CMBESPECIE", "CMBESPECIE_RS", "CMBINDICADORIE", "CMBATUACAO", "CMBATIVIDADE", "LBLENDERECO", "LBLBAIRRO",
    "LBLCIDADE", "LBLUF", "LBLESTADO", "LBLPAIS", "LBLREGIAOCIDADE", "LblDtCadastro", "LblDtAtualizacao",
    "LBLDTULTIMOCONTATO", "TXTZIPCODE", "TXTENDERECO", "TXTBAIRRO", "TXTCIDADE", "CMBPAIS",
    // The extra addresses.
    "TXTNUMERO_EE", "TXTNUMERO_EF", "TXTCOMPLEMENTO_EE", "TXTCOMPLEMENTO_EF", "LBLBAIRRO_EE", "LBLBAIRRO_EF",
    "LBLCIDADE_EE", "LBLCIDADE_EF", "LBLENDERECO_EE", "LBLENDERECO_EF", "TXTIE_EE", "TXTIE_EF",
    // The members' own.
    "TXTCCM", "TXTSUFRAMA", "TXTAGENCIA", "TXTCONTA", "TXTCPROF", "TXTPIS", "MSKDESLIG", "MSKDTADM", "CMBPROFISSAO",
    "CMBBANCO", "TXTDV_AGENCIA", "TXTGERENTE", "TXTPERCENTUAL", "TXTvCAPSOCIAL", "CHKSOCIO", "MSKCELULAR",
    "TXTCONTADOR", "TXTCRC", "TXTRNTC", "TXTREGIAO", "CHKCOMPROVANTE", "CMBMODAL_TRANSPORTE", "CMBFATURAFRETE",
    "TXTANDARES", "TXTCJTOANDAR", "TXTDETALHE_CJTO", "TXTINDICADOR", "CMBINFOCONHECER", "CMBINDICADOR", "CHKMPE",
    "CHKCONSUMO", "CHKSERVICO", "CHKPRODUTO"};

QString *oculto(TelaEntidade &t, const QString &nome) {
    const QHash<QString, QString *> daTela{
        {"LBLCRS", &t.LBLCRS},       {"LBLCMZ", &t.LBLCMZ},           {"LBLMATRIZ", &t.LBLMATRIZ},
        {"LBLCRS_PRI", &t.LBLCRS_PRI}, {"LBLIDtRSPRI", &t.LBLIDtRSPRI}, {"LBLIDcRSPRI", &t.LBLIDcRSPRI},
        {"LBLCMZPRI", &t.LBLCMZPRI}, {"LBLRAZAOPRINCIPAL", &t.LBLRAZAOPRINCIPAL}, {"LBLIDeRS", &t.LBLIDeRS},
        {"LBLCODIDIE", &t.LBLCODIDIE}, {"LBLcATUA", &t.LBLcATUA},     {"LBLcATCOM", &t.LBLcATCOM},
        {"LBLSPS", &t.LBLSPS},       {"LBLCODCONDOMINIO", &t.LBLCODCONDOMINIO},
        {"LBLCADASTROENTREGA", &t.LBLCADASTROENTREGA}, {"LBLCADASTROFATURA", &t.LBLCADASTROFATURA},
        {"LBLCODPESQUISA", &t.pesquisa->LBLCODPESQUISA}};
    if (QString *s = daTela.value(nome)) return s;
    for (BlocoEndereco *b : {t.endPrincipal, t.endEntrega, t.endFatura}) {
        if (!b) continue;
        const QString s = b->sufixo();
        const QHash<QString, QString *> doEndereco{{"LBLIDcep", &b->LBLIDcep}, {"LBLCCE", &b->LBLCCE},
                                                   {"LBLCMUN", &b->LBLCMUN},   {"LBLCPAIS", &b->LBLCPAIS},
                                                   {"LBLCUF", &b->LBLCUF},     {"LBLcBAIRRO", &b->LBLcBAIRRO},
                                                   {"LBLCLG", &b->LBLCLG}};
        for (auto i = doEndereco.cbegin(); i != doEndereco.cend(); ++i)
            if (i.key() + s == nome) return i.value();
    }
    return nullptr;
}

const char *const OCULTOS[] = {"LBLCRS",      "LBLCMZ",      "LBLMATRIZ",   "LBLCRS_PRI", "LBLIDtRSPRI",
                               "LBLIDcRSPRI", "LBLCMZPRI",   "LBLRAZAOPRINCIPAL", "LBLIDeRS", "LBLCODIDIE",
                               "LBLcATUA",    "LBLcATCOM",   "LBLSPS",      "LBLCODCONDOMINIO", "LBLCADASTROENTREGA",
                               "LBLCADASTROFATURA", "LBLCODPESQUISA", "LBLIDcep", "LBLCCE", "LBLCMUN",
                               "LBLCPAIS",    "LBLCUF",      "LBLcBAIRRO",  "LBLCLG",     "LBLIDcep_EE",
                               "LBLCCE_EE",   "LBLCMUN_EE",  "LBLCUF_EE",   "LBLCLG_EE",  "LBLIDcep_EF",
                               "LBLCCE_EF",   "LBLCMUN_EF",  "LBLCUF_EF",   "LBLCLG_EF"};

// Gives the widget a value of its own; false when it can hold none.
bool encher(QWidget *w) {
    if (auto *m = qobject_cast<MaskEdBox *>(w)) m->setMaskText(QString(m->textoVazio()).replace(QLatin1Char('_'), QLatin1Char('1')));
    else if (auto *e = qobject_cast<QLineEdit *>(w)) e->setText(QStringLiteral("7"));
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) p->setPlainText(QStringLiteral("7"));
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->count() == 0) c->addItem(QStringLiteral("7"));
        c->setCurrentIndex(0);
    } else if (auto *k = qobject_cast<QCheckBox *>(w)) k->setChecked(true);
    else if (auto *l = qobject_cast<QLabel *>(w)) l->setText(QStringLiteral("7"));
    else return false;
    return true;
}

bool vazio(QWidget *w) {
    if (auto *m = qobject_cast<MaskEdBox *>(w)) return m->Text() == m->textoVazio();
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text().isEmpty();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) return p->toPlainText().isEmpty();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText().isEmpty();
    if (auto *k = qobject_cast<QCheckBox *>(w)) return !k->isChecked();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text().isEmpty();
    return false;
}

class LimpezaDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
    static bool esvaziado(const QStringList &limpos, const QString &nome) {
        if (limpos.contains(nome, Qt::CaseInsensitive)) return true;
        for (const auto &[codigo, campo] : CODIGO_DO_CAMPO)
            if (nome.compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0 &&
                limpos.contains(QLatin1String(campo), Qt::CaseInsensitive))
                return true;
        return false;
    }
};

// Every field holds a value when the include is cancelled; back at the start
// the member's clearing has emptied its own names, and nothing else.
TEST_P(LimpezaDosMembros, InicioEsvaziaOQueOMembroNomeia) {
    for (const auto &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        // Opened from the panel: no opener's operation to preselect.
        TELA_ORIGEM = t.LBLFORMULARIO;
        ASSERT_TRUE(operacao(t, t.perfil().operacoes.incluir));
        QHash<QString, QWidget *> cheios;
        for (const char *c : CAMPOS) {
            const QString nome = QString::fromLatin1(c);
            for (QWidget *w : t.findChildren<QWidget *>(nome))
                if (encher(w)) cheios.insert(nome, w);
        }
        for (const char *c : OCULTOS)
            if (QString *s = oculto(t, QString::fromLatin1(c))) *s = QStringLiteral("77");
        t.findChild<QPushButton *>(t.perfil().nomeCancelar)->click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
        for (auto i = cheios.cbegin(); i != cheios.cend(); ++i)
            EXPECT_EQ(vazio(i.value()), esvaziado(m.limpos, i.key())) << i.key().toStdString();
        for (const char *c : OCULTOS)
            if (QString *s = oculto(t, QString::fromLatin1(c)))
                EXPECT_EQ(s->isEmpty(), esvaziado(m.limpos, QString::fromLatin1(c))) << c;
    }
}

// A record with a postal code is shown and the screen goes back to the
// start: where the start empties the postal-code box, the key the box
// showed goes with it; where the start leaves the box, it keeps its key.
// The include that follows holds neither (not saved unseen as the new
// record's). A typed address holds no postal code at all.
TEST_P(LimpezaDosMembros, CepEsvaziadoLevaSuaChave) {
    for (const auto &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        TELA_ORIGEM = t.LBLFORMULARIO;
        const PerfilCadastro &p = t.perfil();
        if (p.enderecoLivre()) continue;
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("CEP GUARDADO LTDA"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        ASSERT_TRUE(operacao(t, p.operacoes.reparar));
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(r.crs);
        t.INICIAR_TELA();
        ASSERT_EQ(t.endPrincipal->LBLIDcep, "9001");
        t.findChild<QPushButton *>(p.nomeCancelar)->click();
        const bool esvaziado = m.limpos.contains(QStringLiteral("MSKCEP"));
        EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), esvaziado ? t.endPrincipal->MSKCEP->textoVazio() : u"01310-100"_s);
        EXPECT_EQ(t.endPrincipal->LBLIDcep, esvaziado ? QString() : u"9001"_s);
        ASSERT_TRUE(operacao(t, p.operacoes.incluir));
        EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), t.endPrincipal->MSKCEP->textoVazio());
        EXPECT_EQ(t.paraRegistro().principal.idCep, QString());
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// An include whose lists all show a pick is cancelled and a new include
// follows: every list the new include shows empty (the start emptied it,
// or the include filled it again with nothing chosen) gives the new record
// no code; a list that still shows a name keeps its code.
TEST_P(LimpezaDosMembros, ListaVaziaNaInclusaoSemCodigo) {
    // The members' own type lists in the register combo, and the column of the type's code.
    const QHash<QString, QString> tipos{{u"SIS_FRMCADASTRO_ADMINISTRADORA"_s, u"cRSADM"_s},
                                        {u"SIS_FRMCADASTRO_TRANSPORTADORA"_s, u"IDtTransp"_s},
                                        {u"SIS_FRMCADASTRO_RAZAOAUTO"_s, u"cTauto"_s},
                                        {u"SIS_FRMCADASTRO_CONDOMINIO"_s, u"cRSCOND"_s},
                                        {u"SIS_FRMCADASTRO_BANCO"_s, u"IDtIF"_s}};
    auto primeiro = [](QComboBox *c) {
        if (c->count() == 0 || !c->isEnabled()) return;
        c->setCurrentIndex(0);
        emit c->activated(0);
    };
    for (const auto &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        TELA_ORIGEM = t.LBLFORMULARIO;
        const PerfilCadastro &p = t.perfil();
        const QString tipo = tipos.value(QString::fromLatin1(m.classe));
        ASSERT_TRUE(operacao(t, p.operacoes.incluir));
        primeiro(t.CMBCADASTRO);
        const bool atuacao = t.CMBATUACAO->parentWidget() != &t;
        if (atuacao) {
            escolher(t.CMBATUACAO, QStringLiteral("INDUSTRIA"));
            escolher(t.CMBATIVIDADE, QStringLiteral("METALURGICA"));
            ASSERT_EQ(t.LBLcATCOM, "10");
        }
        if (p.indicadorIE) primeiro(t.CMBINDICADORIE);
        t.findChild<QPushButton *>(p.nomeCancelar)->click();
        ASSERT_TRUE(operacao(t, p.operacoes.incluir));
        const RegistroEntidade novo = t.paraRegistro();
        const struct {
            QComboBox *lista;
            bool tem;
            QString codigo;
        } listas[] = {
            {t.CMBATUACAO, atuacao, t.LBLcATUA},
            {t.CMBATIVIDADE, atuacao, t.LBLcATCOM},
            {t.CMBINDICADORIE, p.indicadorIE, t.LBLCODIDIE},
            {t.CMBCADASTRO, !tipo.isEmpty(), novo.texto(tipo)},
            // The kind, where the member's records have no kind of their own.
            {t.CMBCADASTRO, !p.idcRSFixo && !p.identidadeDaCarga && p.idcRSNaCarga.isEmpty(), novo.texto(u"IDcRS"_s)},
        };
        for (const auto &l : listas)
            if (l.tem && l.lista->currentText().isEmpty())
                EXPECT_TRUE(l.codigo.isEmpty()) << l.lista->objectName().toStdString() << " " << l.codigo.toStdString();
    }
}

// What an include opens with: the state of every field, hidden code and
// column of the record it would save.
struct EstadoDaInclusao {
    QHash<QString, QString> campos;
    QMap<QString, QVariant> colunas;
    QMap<QString, QVariant> proprios;
};

QString textoDe(QWidget *w) {
    if (auto *m = qobject_cast<MaskEdBox *>(w)) return m->Text();
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) return p->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *k = qobject_cast<QCheckBox *>(w)) return k->isChecked() ? u"1"_s : u"0"_s;
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    return {};
}

EstadoDaInclusao estadoDaInclusao(TelaEntidade &t) {
    EstadoDaInclusao e;
    for (const char *c : CAMPOS)
        for (QWidget *w : t.findChildren<QWidget *>(QString::fromLatin1(c))) e.campos.insert(QString::fromLatin1(c), textoDe(w));
    for (const char *c : OCULTOS)
        if (QString *s = oculto(t, QString::fromLatin1(c))) e.campos.insert(QString::fromLatin1(c), *s);
    e.campos.insert(u"LBLCRSVISIVEL"_s, t.LBLCRSVISIVEL->text());
    const RegistroEntidade r = t.paraRegistro();
    e.colunas = r.colunas;
    e.proprios = r.proprios;
    return e;
}

// The search's own boxes, which the include does not save, may keep what was
// searched.
const QStringList DA_PESQUISA{"CMBOPCAO", "TXTPESQUISA", "TXTOPCAO", "LBLCODPESQUISA"};
// The head office's key, with its column, where the member's branch takes it
// from the record shown last: the warehouse.
const QStringList DA_MATRIZ{"LBLCMZ", "LBLMATRIZ", "CMZ"};

void esperarIgual(const EstadoDaInclusao &novo, const EstadoDaInclusao &visto, bool matrizFica) {
    auto deixado = [&](const QString &nome) { return DA_PESQUISA.contains(nome) || (matrizFica && DA_MATRIZ.contains(nome)); };
    for (auto i = novo.campos.cbegin(); i != novo.campos.cend(); ++i)
        if (!deixado(i.key())) EXPECT_EQ(visto.campos.value(i.key()), i.value()) << i.key().toStdString();
    for (const auto *m : {&novo.colunas, &novo.proprios}) {
        const auto &outro = m == &novo.colunas ? visto.colunas : visto.proprios;
        for (auto i = m->cbegin(); i != m->cend(); ++i)
            if (!deixado(i.key())) EXPECT_EQ(outro.value(i.key()).toString(), i.value().toString()) << i.key().toStdString();
        for (auto i = outro.cbegin(); i != outro.cend(); ++i)
            if (!m->contains(i.key()) && !deixado(i.key()))
                EXPECT_TRUE(i.value().toString().isEmpty()) << i.key().toStdString();
    }
}

// An include opens as on a screen just opened, whatever the record before it
// left in the boxes (typed into an include that was saved or cancelled,
// shown, or altered): a box the start leaves, on a page the user may never
// open, would otherwise give the new record the other one's phone, fax,
// contact or label unseen, and what is typed would be added to what was
// left.
TEST_P(LimpezaDosMembros, InclusaoNaoHerdaOutroRegistro) {
    for (const auto &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade *t = &abrir(m.classe);
        TELA_ORIGEM = t->LBLFORMULARIO;
        const PerfilCadastro &p = t->perfil();
        ASSERT_TRUE(operacao(*t, p.operacoes.incluir));
        EstadoDaInclusao novo = estadoDaInclusao(*t);
        // A class list that the include leaves unfilled may keep the classes
        // a display put in it, its preset class then shown: not a value of
        // the record shown.
        if (t->CMBCLASSE->count() == 0) novo.campos.remove(u"CMBCLASSE"_s);
        // Typed into an include, then cancelled.
        for (const char *c : CAMPOS)
            for (QWidget *w : t->findChildren<QWidget *>(QString::fromLatin1(c))) encher(w);
        for (const char *c : OCULTOS)
            if (QString *s = oculto(*t, QString::fromLatin1(c))) *s = QStringLiteral("77");
        t->findChild<QPushButton *>(p.nomeCancelar)->click();
        ASSERT_TRUE(operacao(*t, p.operacoes.incluir));
        {
            SCOPED_TRACE("apos uma inclusao");
            esperarIgual(novo, estadoDaInclusao(*t), m.matrizFica);
        }
        // A stored record shown, then the start and an include; and shown,
        // altered and an include picked at once where the alteration lets
        // the operation list be used.
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("JA GRAVADA LTDA"), CNPJ_A);
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        ASSERT_TRUE(r.gravar(p, p.operacoes.incluir).isEmpty());
        for (const bool alterando : {false, true}) {
            SCOPED_TRACE(alterando ? "apos uma alteracao" : "apos uma exibicao");
            t = &abrir(m.classe);
            TELA_ORIGEM = t->LBLFORMULARIO;
            ASSERT_TRUE(operacao(*t, p.operacoes.reparar));
            t->LBLPROCESSO = QStringLiteral("SEL");
            t->LBLCRS = QString::number(r.crs);
            t->INICIAR_TELA();
            ASSERT_EQ(t->TXTNOMECLIENTE->text(), "JA GRAVADA LTDA");
            if (alterando) {
                if (!t->BTALTERAR->isVisible()) continue;
                t->BTALTERAR->click();
                if (!t->CMBSEL->isEnabled()) continue;
            } else t->findChild<QPushButton *>(p.nomeCancelar)->click();
            ASSERT_TRUE(operacao(*t, p.operacoes.incluir));
            esperarIgual(novo, estadoDaInclusao(*t), m.matrizFica);
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {r.crs});
    }
}

// The start empties the texts its member names and leaves the rest as it
// stood: a registration made exempt and a name box locked stay so, the IE
// and exempt options as chosen; the include that follows opens them as on
// a screen just opened.
TEST_P(LimpezaDosMembros, InicioDeixaHabilitacaoEOpcoes) {
    for (const auto &m : MEMBROS) {
        SCOPED_TRACE(m.classe);
        TelaEntidade &t = abrir(m.classe);
        TELA_ORIGEM = t.LBLFORMULARIO;
        const PerfilCadastro &p = t.perfil();
        ASSERT_TRUE(operacao(t, p.operacoes.incluir));
        const bool ie = t.TXTIE->isEnabled(), opcaoIE = t.OPTIE->isChecked(), nome = t.TXTNOMECLIENTE->isEnabled();
        t.OPTISENTO->setChecked(true);
        t.TXTIE->setEnabled(false);
        t.TXTNOMECLIENTE->setEnabled(false);
        t.findChild<QPushButton *>(p.nomeCancelar)->click();
        ASSERT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_FALSE(t.TXTIE->isEnabled());
        EXPECT_TRUE(t.OPTISENTO->isChecked());
        EXPECT_FALSE(t.OPTIE->isChecked());
        EXPECT_FALSE(t.TXTNOMECLIENTE->isEnabled());
        ASSERT_TRUE(operacao(t, p.operacoes.incluir));
        EXPECT_EQ(t.TXTIE->isEnabled(), ie);
        EXPECT_EQ(t.OPTIE->isChecked(), opcaoIE);
        EXPECT_EQ(t.TXTNOMECLIENTE->isEnabled(), nome);
    }
}

KORV_NOS_DOIS_MOTORES(LimpezaDosMembros);

}  // namespace
