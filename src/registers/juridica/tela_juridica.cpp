// The legal-entity template: its layout over the shared register screen and
// the profile data its members share.
#include "registers/juridica/tela_juridica.h"

#include "core/entidades.h"
#include "core/globais.h"
#include "registers/common/cadastro_teclas.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QVBoxLayout>

namespace korv {

PerfilCadastro modeloJuridico(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                              qint32 consultar, qint32 reparar) {
    PerfilCadastro p;
    p.tabela = tabelaDaEntidade(idtRS);
    p.tabelaEspecie = p.tabela + QStringLiteral("_ESPECIE");
    p.especieNoCadastro = true;
    p.tipoRazao = entidade(idtRS) ? entidade(idtRS)->tipo : QString();
    p.idtRS = idtRS;
    p.cfs = cfs;
    p.classeTela = QString::fromLatin1(classe);
    p.nomeTela = QString::fromUtf8(nomeTela);
    p.chamadorCep = p.nomeTela;
    p.menu = QStringLiteral("MNU_FRMCADCLIENTE");
    OperacoesCadastro &o = p.operacoes;
    o.incluir = incluir;
    o.consultar = consultar;
    o.reparar = reparar;
    // A change saved under the repair operation passes the include's checks.
    o.validar = {incluir, reparar};
    o.inclusao = {incluir};
    o.verificarDuplicado = {incluir, reparar};
    o.participante = {};
    p.inscricao = PoliticaInscricao::IsentoFixo;
    // Every typed letter turns to upper case, the e-mail's too.
    p.emailMinusculo = false;
    p.cadastroNovo.clear();
    p.classeNova = QStringLiteral("PESSOA JURIDICA");
    p.status.palavra = [](qint16) { return QString(); };
    TextosCadastro &t = p.textos;
    t.rotuloCadastro = QStringLiteral("ESPECIE");
    t.abaEndereco = QStringLiteral("Endereço");
    t.abaInfo = QStringLiteral("Informaçoes");
    t.abaPrincipal = QStringLiteral("Principal");
    t.quadroContato = QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE");
    t.quadroOutros = QString();
    t.rotuloClasse = QStringLiteral("CLASSE CLIENTE .:");
    t.rotuloNome = QStringLiteral("RAZAO SOCIAL");
    t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL");
    t.excluirReinicia = true;
    t.fechaAposSalvarChamado = false;
    t.nome = QStringLiteral("É Obrigatório Informar o Nome do Cliente !");
    t.classe = QStringLiteral("FAVOR INFORMAR A CLASSE DO CLIENTE !");
    t.cep = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !");
    t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !");
    t.dupTelefone = QStringLiteral("O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAOPUBLICO");
    const QString sair = QStringLiteral("BTSAIR"), cancelar = p.nomeCancelar, salvar = QStringLiteral("BtSalvar");
    p.botoesOcultos = {QStringLiteral("BTALTERAR"), cancelar, QStringLiteral("BtExcluir"), QStringLiteral("BTPESQUISAR"),
                       salvar, sair, QStringLiteral("BTVER"), QStringLiteral("BTCADASTRAR")};
    p.botoes = {{{QStringLiteral("INICIAR")}, {sair}, {}},
                {{QStringLiteral("INCLUIR")}, {cancelar, sair, salvar}, {}},
                {{QStringLiteral("ALTERAR")}, {salvar, cancelar, sair}, {}},
                {{QStringLiteral("CONSULTAR"), QStringLiteral("REPARAR")}, {cancelar, sair}, {}},
                {{QStringLiteral("SEL")}, {cancelar, sair}, {QStringLiteral("BTALTERAR"), QStringLiteral("BtExcluir")}}};
    p.grade = gradePadrao();
    p.colunasDiretas = {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("ETIQUETA")};
    p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")};
    // The thirteen search kinds, in list order. The referrer compares
    // nothing: these records keep none.
    static const char *const kinds[] = {"CEP", "CNPJ", "CODIGO", "ENDEREÇO_RUA", "ENDEREÇO_NR", "ENDEREÇO_COMPL", "FONE",
                                       "INDICAÇÃO", "INSCR.ESTADUAL", "NOME-RAZAO SOCIAL", "NOME-FANTASIA",
                                       "NOME-ETIQUETA", "RG"};
    const QVector<CriterioPesquisa> todos = criteriosPadrao();
    for (const char *k : kinds)
        for (CriterioPesquisa c : todos)
            if (c.nome == QString::fromUtf8(k)) {
                if (c.nome == QStringLiteral("ENDEREÇO_RUA")) c.limite = 36;
                if (c.entrada == EntradaCriterio::Lista) c.alvo.clear();
                p.criterios << c;
            }
    return p;
}

PerfilCadastro modeloPessoa(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                            qint32 consultar, qint32 reparar, bool tambemEmpresa) {
    PerfilCadastro p = modeloJuridico(idtRS, cfs, classe, nomeTela, incluir, consultar, reparar);
    p.tabelaEspecie.clear();
    p.especieNoCadastro = false;
    // The plain kind, with no combo to choose it.
    p.cadastrosFixos = {QStringLiteral("RAZAO")};
    p.cadastroNovo = QStringLiteral("RAZAO");
    p.classeNova = QStringLiteral("PESSOA FISICA");
    if (tambemEmpresa) {
        p.documentos = ModeloDocumento::PorClasse;
        p.classes = {QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")};
        p.inscricao = PoliticaInscricao::OpcaoIsento;
    } else {
        p.documentos = ModeloDocumento::Pessoa;
        p.classes = {QStringLiteral("PESSOA FISICA")};
    }
    p.documentosObrigatorios = false;
    p.textos.rotuloCadastro = QStringLiteral("CADASTRO");
    p.textos.rotuloNome = QStringLiteral("NOME");
    p.textos.rotuloReferencia = QStringLiteral("REFERENCIA");
    return p;
}

bool layoutPessoa(const PerfilCadastro &p) { return !p.especieNoCadastro && p.classeNova == QLatin1String("PESSOA FISICA"); }

QStringList tabelasDoModelo(const PerfilCadastro &p, const QString &colunasProprias) {
    QStringList ddl{
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (CRS %PK%, CMZ INT, IDcRS SMALLINT, IDtRS SMALLINT, IDeRS INT, "
                       "RAZAO_SOCIAL VARCHAR(150), FANTASIA VARCHAR(150), NOME_FILIAL VARCHAR(150), ETIQUETA VARCHAR(10), "
                       "IDcep INT, NUMERO VARCHAR(6), COMPLEMENTO VARCHAR(9), CCE INT, COND INT, CLASSE CHAR(1), "
                       "CNPJ VARCHAR(20), CPF VARCHAR(20), IE VARCHAR(20), RG VARCHAR(20), indIEDest SMALLINT, "
                       "TELEFONE VARCHAR(9), FAX VARCHAR(9), EMAIL VARCHAR(30), SITE VARCHAR(30), "
                       "CONTATO_PRINCIPAL VARCHAR(30), LOCAL_REFERENCIA VARCHAR(255), cATUA INT, cATCOM INT, "
                       "DT_UCTO DATE, DT_NIVER DATE, SPS INT, CUS INT, DT_EM DATE, HR_EM TIME, DT_ATUA DATE, "
                       "%2SIT_REG CHAR(1))")
            .arg(p.tabela, colunasProprias.isEmpty() ? QString() : colunasProprias + QStringLiteral(", ")),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_CNPJ ON %1 (CNPJ)").arg(p.tabela),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_FANTASIA ON %1 (FANTASIA)").arg(p.tabela)};
    // A person member is looked up by the CPF too.
    if (layoutPessoa(p)) ddl << QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_CPF ON %1 (CPF)").arg(p.tabela);
    if (!p.tabelaEspecie.isEmpty())
        ddl << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (IDeRS %PK%, ESPECIE_RS VARCHAR(40), SIT_REG CHAR(1))")
                   .arg(p.tabelaEspecie);
    return ddl;
}

void cancelarComo(PerfilCadastro &p, const QString &nome) {
    auto trocar = [&](QStringList &l) {
        for (QString &b : l)
            if (b == p.nomeCancelar) b = nome;
    };
    trocar(p.botoesOcultos);
    for (BotoesModo &b : p.botoes) trocar(b.botoes);
    p.nomeCancelar = nome;
}

TelaJuridica::TelaJuridica(const PerfilCadastro &perfil) : TelaEntidade(perfil) {
    setWindowTitle(perfil.tituloDesenho);
    TXTSITE = new QLineEdit(FRACONTATOS_PRINCIPAL);
    TXTSITE->setObjectName(QStringLiteral("TXTSITE"));
    TXTSITE->setMaxLength(30);
    if (auto *f = qobject_cast<QFormLayout *>(FRACONTATOS_PRINCIPAL->layout())) f->addRow(QStringLiteral("SITE:"), TXTSITE);
    adicionarBloco(this);
    // A person is always of the plain kind: no register combo.
    if (layoutPessoa(perfil)) {
        CMBCADASTRO->hide();
        int linha, coluna, linhas, colunas;
        gradeDados->getItemPosition(gradeDados->indexOf(CMBCADASTRO), &linha, &coluna, &linhas, &colunas);
        if (QLayoutItem *r = gradeDados->itemAtPosition(linha, 0); r && r->widget()) r->widget()->hide();
    }
    iniciar();
    // Installed after the shared rules, so these run first.
    // The trade name leads to the CNPJ (the label name has no rule of its own).
    auto enter = [](QWidget *proximo, RegraTecla resto) {
        return [=](int k) {
            if (k == 13) {
                if (proximo->isEnabled()) proximo->setFocus();
                return k;
            }
            return resto(k);
        };
    };
    // A person's trade name leads to the CPF, or to the CNPJ when a company is chosen.
    if (layoutPessoa(perfil))
        regraTeclas(TXTFANTASIA, [this](int k) {
            if (k == 13) {
                QWidget *doc = MSKCPF->isHidden() ? static_cast<QWidget *>(MSKCNPJ) : MSKCPF;
                if (doc->isEnabled() && !doc->isHidden()) doc->setFocus();
                return k;
            }
            return semVirgulaEPonto(k);
        });
    else
        regraTeclas(TXTFANTASIA, enter(MSKCNPJ, semVirgulaEPonto));
    // The IE box the chain leads to is locked at "ISENTO": Enter in the CNPJ
    // goes on to the address page, as Enter in the IE does elsewhere.
    regraTeclas(MSKCNPJ, [this](int k) {
        if (k == 13 && !TXTIE->isEnabled()) {
            TABGERAL->setTab(1);
            if (endPrincipal->MSKCEP->isEnabled()) endPrincipal->MSKCEP->setFocus();
            return k;
        }
        return digitosEMaiusculas(k);
    });
    regraTeclas(TXTEMAIL, enter(TXTSITE, semVirgula));
    // Enter in the site stays there; a comma is refused.
    regraTeclas(TXTSITE, [](int k) { return k == 13 ? k : semVirgula(k); });
}

void TelaJuridica::montarRelacionamento() {
    // No status, birthday nor last contact here: the reference point and the
    // dates under the main contact.
    // A person shows the birthday and the last contact.
    const bool pessoa = layoutPessoa(perfil());
    FRAMOSTRA->hide();
    MSKNIVER->setHidden(!pessoa);
    LBLDTULTIMOCONTATO->setHidden(!pessoa);
    if (auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout()); g && !pessoa)
        for (int linha : {3, 5})
            if (QLayoutItem *i = g->itemAtPosition(linha, 0); i && i->widget()) i->widget()->hide();
    if (auto *v = qobject_cast<QVBoxLayout *>(FRACONTATOS_PRINCIPAL->parentWidget()->layout()))
        v->insertWidget(v->indexOf(FRACONTATOS_PRINCIPAL) + 1, FRAOUTROS);
}

void TelaJuridica::closeEvent(QCloseEvent *e) {
    TELA_PRONTA = QStringLiteral("SIM");
    TelaEntidade::closeEvent(e);
}

void TelaJuridica::blocoLimpar() { TXTSITE->clear(); }

void TelaJuridica::blocoDoRegistro(const RegistroEntidade &r) { TXTSITE->setText(r.texto(QStringLiteral("SITE"))); }

void TelaJuridica::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("SITE"), textoOuNulo(TXTSITE->text()));
    r.definir(perfil().colunaReferencia, textoOuNulo(TXTREFERENCIALOCALEND->text()));
}

}  // namespace korv
