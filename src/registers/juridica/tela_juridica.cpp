// The legal-entity template: its layout over the shared register screen and
// the profile data its members share.
#include "registers/juridica/tela_juridica.h"

#include "core/entidades.h"
#include "core/globais.h"
#include "registers/common/cadastro_teclas.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korv {

// Each member takes this profile by value and then overrides what differs, so changes to it stay
// with that member. The process numbers come in the order include, consult, repair: the ONG passes
// 921, 923, 922, and swapping the last two would exchange consulting with maintenance.
PerfilCadastro modeloJuridico(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                              qint32 consultar, qint32 reparar) {
    PerfilCadastro p;
    p.tabela = tabelaDaEntidade(idtRS);
    p.tabelaEspecie = p.tabela + QStringLiteral("_ESPECIE");
    p.especieNoCadastro = true;
    // An idtRS without an entity entry gives an empty type instead of a null dereference.
    p.tipoRazao = entidade(idtRS) ? entidade(idtRS)->tipo : QString();
    p.idtRS = idtRS;
    p.cfs = cfs;
    p.classeTela = QString::fromLatin1(classe);
    p.nomeTela = QString::fromUtf8(nomeTela);
    // This copies the name as it stands here; a member that changes nomeTela later must set
    // chamadorCep as well.
    p.chamadorCep = p.nomeTela;
    p.menu = QStringLiteral("MNU_FRMCADCLIENTE");
    OperacoesCadastro &o = p.operacoes;
    o.incluir = incluir;
    o.consultar = consultar;
    o.reparar = reparar;
    // A change saved under the repair operation passes the include's checks.
    o.validar = {incluir, reparar};
    // Only the include counts as an inclusion, while the duplicate check below also covers the
    // repair, where an edited phone or document could collide.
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
    // The cancel button takes its name from the profile, so that cancelarComo can later find these
    // entries by comparing with nomeCancelar.
    const QString sair = QStringLiteral("BTSAIR"), cancelar = p.nomeCancelar, salvar = QStringLiteral("BtSalvar");
    p.botoesOcultos = {QStringLiteral("BTALTERAR"), cancelar, QStringLiteral("BtExcluir"), QStringLiteral("BTPESQUISAR"),
                       salvar, sair, QStringLiteral("BTVER"), QStringLiteral("BTCADASTRAR")};
    // Each row starts with the modes it serves, then the buttons for them. Mode names are matched
    // as text by listaInformar, so their spelling must stay the same in both places.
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

// Call this after modeloJuridico, because it rewrites values set there and needs the grid and the
// species table name already filled. Overrides of the same fields must come after it, or they are
// lost.
void segundoLayout(PerfilCadastro &p, const QString &rotuloEspecie) {
    p.especieNoCadastro = false;
    p.especieAParte = true;
    p.cadastrosFixos = {QStringLiteral("RAZAO")};
    p.cadastroNovo = QStringLiteral("RAZAO");
    p.idcRSFixo = 1;
    p.documentos = ModeloDocumento::Empresa;
    p.classes = {QStringLiteral("PESSOA JURIDICA")};
    p.inscricao = PoliticaInscricao::ParDeOpcoes;
    p.indicadorIE = false;
    p.referenciaNoEndereco = true;
    p.contatoPrincipal = false;
    p.textos.rotuloCadastro = QStringLiteral("CADASTRO");
    p.textos.rotuloEspecie = rotuloEspecie;
    // The grid must already have at least five columns, as entries 3 and 4 are replaced, not
    // appended. The table name is put into the subquery now: a register table T gives "FROM
    // T_ESPECIE H", and a later change of tabelaEspecie would not reach it. Alias A belongs to the
    // enclosing search query.
    p.grade[3] = {QStringLiteral("ESPECIE"), 2000, Alinhamento::Centro,
                  QStringLiteral("(SELECT H.ESPECIE_RS FROM %1 H WHERE H.IDeRS = A.IDeRS)").arg(p.tabelaEspecie)};
    p.grade[4] = {QStringLiteral("TELEFONE"), 1100, Alinhamento::Centro, QStringLiteral("A.TELEFONE")};
}

// Calling it twice is harmless: the row for CONSULTAR and REPARAR gains INFORMAR once, and the
// second check then skips it.
void listaInformar(PerfilCadastro &p) {
    p.operacoes.informarDemais = true;
    p.operacoes.criteriosForaDaInclusao = true;
    // The list mode shows what consult and repair showed.
    for (BotoesModo &b : p.botoes)
        if (b.modos.contains(QStringLiteral("CONSULTAR")) && !b.modos.contains(QStringLiteral("INFORMAR")))
            b.modos << QStringLiteral("INFORMAR");
}

// It works on the criteria already collected, so it has to follow modeloJuridico; on an empty list
// it does nothing. Names must match exactly, accents included.
void semRgNemIndicacao(PerfilCadastro &p) {
    p.criterios.removeIf([](const CriterioPesquisa &c) {
        return c.nome == QStringLiteral("RG") || c.nome == QStringLiteral("INDICAÇÃO");
    });
}

// Replaces the cancel button's name in the hidden list and in each mode's buttons. nomeCancelar
// changes last because trocar compares against it; set first, the old name would no longer be
// found. A second call works too, since it starts from the current name.
void cancelarComo(PerfilCadastro &p, const QString &nome) {
    auto trocar = [&](QStringList &l) {
        for (QString &b : l)
            if (b == p.nomeCancelar) b = nome;
    };
    trocar(p.botoesOcultos);
    for (BotoesModo &b : p.botoes) trocar(b.botoes);
    p.nomeCancelar = nome;
}

// The order matters: the site box must exist before adicionarBloco registers this object, because
// the bloco methods use TXTSITE without a null check, and the species row is arranged before
// iniciar runs.
TelaJuridica::TelaJuridica(const PerfilCadastro &perfil) : TelaEntidade(perfil) {
    setWindowTitle(perfil.tituloDesenho);
    TXTSITE = new QLineEdit(FRACONTATOS_PRINCIPAL);
    TXTSITE->setObjectName(QStringLiteral("TXTSITE"));
    TXTSITE->setMaxLength(30);
    if (auto *f = qobject_cast<QFormLayout *>(FRACONTATOS_PRINCIPAL->layout())) {
        f->addRow(QStringLiteral("SITE:"), TXTSITE);
        // Hiding the form row takes its caption along with the box; the box itself remains and can
        // still be read or written.
        if (!perfil.contatoPrincipal) f->setRowVisible(TXTCONTATOPRINCIPAL, false);
    }
    if (perfil.especieAParte) {
        // The species beside the register kind, in the kind's row.
        auto *par = new QWidget(FRACLIENTE);
        auto *h = new QHBoxLayout(par);
        h->setContentsMargins(0, 0, 0, 0);
        int linha, coluna, linhas, colunas;
        // The cell is read before removeWidget: afterwards indexOf would return -1 and the four
        // variables would stay unset. The new container then takes the same row and column.
        gradeDados->getItemPosition(gradeDados->indexOf(CMBCADASTRO), &linha, &coluna, &linhas, &colunas);
        gradeDados->removeWidget(CMBCADASTRO);
        CMBCADASTRO->setParent(par);
        h->addWidget(CMBCADASTRO);
        auto *rotulo = new QLabel(perfil.textos.rotuloEspecie, par);
        rotulo->setObjectName(QStringLiteral("LBLMESPECIE"));
        h->addWidget(rotulo);
        CMBESPECIE->setParent(par);
        CMBESPECIE->setMinimumWidth(250);
        h->addWidget(CMBESPECIE, 1);
        // Qt hides a widget when setParent moves it, so both combos must be shown again.
        CMBCADASTRO->show();
        CMBESPECIE->show();
        gradeDados->addWidget(par, linha, coluna);
    }
    adicionarBloco(this);
    iniciar();
    // Installed after the shared rules, so these run first.
    // The trade name leads to the CNPJ (the label name has no rule of its own).
    auto enter = [](QWidget *proximo, RegraTecla resto) {
        // Captures by value, since the rule outlives this call. Key 13 is Enter: it moves the
        // focus only if the next box is enabled, and other keys pass to resto.
        return [=](int k) {
            if (k == 13) {
                if (proximo->isEnabled()) proximo->setFocus();
                return k;
            }
            return resto(k);
        };
    };
    regraTeclas(TXTFANTASIA, enter(MSKCNPJ, semVirgulaEPonto));
    // Enter in the CNPJ goes to the IE box while it takes input; locked at
    // "ISENTO", on to the address page, as Enter in the IE does elsewhere.
    regraTeclas(MSKCNPJ, [this](int k) {
        if (k == 13 && TXTIE->isEnabled() && TXTIE->isVisibleTo(this)) {
            TXTIE->setFocus();
            return k;
        }
        if (k == 13) {
            // The page changes even when the postal code box is disabled; only the focus depends
            // on it.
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
    FRAMOSTRA->hide();
    MSKNIVER->hide();
    LBLDTULTIMOCONTATO->hide();
    if (auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout())) {
        // Only the widgets in column 0 are hidden here. Row 2 joins them when the reference box
        // moves to the address frame, so that no caption is left without its box.
        QList<int> linhas{3, 5};
        if (perfil().referenciaNoEndereco) linhas << 2;
        for (int linha : linhas)
            if (QLayoutItem *i = g->itemAtPosition(linha, 0); i && i->widget()) i->widget()->hide();
    }
    // The reference point as the last row of the address frame.
    if (perfil().referenciaNoEndereco)
        if (auto *g = qobject_cast<QGridLayout *>(endPrincipal->FRA_CAD->layout())) {
            // Taken before anything is added, so the caption and the box share one new row: with 6
            // rows, both go to index 6, whereas asking again after the caption would give 7.
            const int linha = g->rowCount();
            auto *rotulo = new QLabel(perfil().textos.rotuloReferencia, endPrincipal->FRA_CAD);
            rotulo->setToolTip(TXTREFERENCIALOCALEND->toolTip());
            g->addWidget(rotulo, linha, 0);
            TXTREFERENCIALOCALEND->setParent(endPrincipal->FRA_CAD);
            g->addWidget(TXTREFERENCIALOCALEND, linha, 1, 1, 2);
            TXTREFERENCIALOCALEND->show();
        }
    // Moves the frame directly below the main contact: with the contact at index 0, it goes in at
    // 1.
    if (auto *v = qobject_cast<QVBoxLayout *>(FRACONTATOS_PRINCIPAL->parentWidget()->layout()))
        v->insertWidget(v->indexOf(FRACONTATOS_PRINCIPAL) + 1, FRAOUTROS);
}

void TelaJuridica::closeEvent(QCloseEvent *e) {
    // Set before the base class handles the event, so code run during the close already sees
    // "SIM"; it stays set even if the close is refused.
    TELA_PRONTA = QStringLiteral("SIM");
    TelaEntidade::closeEvent(e);
}

void TelaJuridica::blocoLimpar() { TXTSITE->clear(); }

void TelaJuridica::blocoDoRegistro(const RegistroEntidade &r) { TXTSITE->setText(r.texto(QStringLiteral("SITE"))); }

// The reference point is read through the same pointer whether or not its box was moved to the
// address frame. Both texts pass through textoOuNulo before they are stored.
void TelaJuridica::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("SITE"), textoOuNulo(TXTSITE->text()));
    r.definir(QStringLiteral("LOCAL_REFERENCIA"), textoOuNulo(TXTREFERENCIALOCALEND->text()));
}

}  // namespace korv
