// The condominium: the legal-entity template with its condominium type,
// its "OUTROS" block and the phone already known asked about.
#include "registers/condominio/condominio.h"

#include "core/banco.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"

#include <QFormLayout>

namespace korv {

// Kept in the order include, consult, maintenance, which operacoesPorTexto() expects. The numbers
// 27, 40 and 53 are also passed to modeloJuridico() in perfilCondominio(), so a change here must
// be made there too.
QVector<QPair<qint32, QString>> processosCondominio() {
    return {{27, QStringLiteral("IRS09-CADASTRAR CONDOMINIO")},
            {40, QStringLiteral("CRS09-CONSULTAR CONDOMINIO")},
            {53, QStringLiteral("ERS09-MANUTENÇÃO CONDOMINIO")}};
}

const PerfilCadastro &perfilCondominio() {
    // The lambda runs once, at the first call; later calls return the same constant object. The
    // screen's constructor hands that reference to its base, and the static outlives the screens
    // built on it.
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(15, 186, "SIS_FRMCADASTRO_CONDOMINIO", "CADASTRO CONDOMINIO", 27, 40, 53);
        // This comes before the class lines below because it leaves the profile with no class
        // preset; run after them, it could undo the company class.
        usarTipoProprio(p, QStringLiteral("TIPO DE CONDOMINIO"), QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CONDOMINIO !"));
        // Always a company: no class, CPF or RG.
        p.documentos = ModeloDocumento::Empresa;
        p.classes = {QStringLiteral("PESSOA JURIDICA")};
        p.classeNova = QStringLiteral("PESSOA JURIDICA");
        p.tituloDesenho = QStringLiteral("CADASTRO DE CONDOMINIO");
        p.prefixoErro = QStringLiteral("S186");
        p.formatoLocal = FormatoLocal::Compacto;
        p.menu.clear();  // no popup menu
        p.itensMenu.clear();
        p.ajudaDaTabela = true;
        // The channels list ends in an untitled, empty column.
        p.colunaVaziaComunicacao = true;
        operacoesPorTexto(p, processosCondominio());
        criteriosDoModelo(p, {QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CODIGO"),
                              QStringLiteral("FONE"), QStringLiteral("INSCR.ESTADUAL")});
        // A reference, not a copy: what is set through t lands in the profile being built.
        TextosCadastro &t = p.textos;
        // The include stamps its time and user only; no save stamps a date or a status.
        p.status.gravado = false;
        t.dataAtualizadaNaInclusao = false;
        t.dataAtualizadaNaAlteracao = false;
        t.dataCadastroNaInclusao = false;
        t.dataUltimoContatoNaInclusao = false;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO CONDOMINIO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO CLIENTE ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO CONDOMINIO OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR "
            "UM NOVO CONDOMINIO NO CADASTRO ");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.abaOutros = QStringLiteral("OUTROS");
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONDOMINIO DO CADASTRO ?");
        t.recusaExcluirVolta = true;
        // The phone is checked by the screen itself (with a question); no fax check here.
        t.dupTelefone.clear();
        t.dupFax.clear();
        // Each entry pairs a routine's name with its number, some with a second name. Number 37,
        // for instance, ties the template's CMBCADASTRO_Click to CMBTIPOCONDOMINIO_Click, after
        // the name the register combo takes on this screen. The names given to rotina() and
        // aoSair() in the constructor appear here as well, so rename them together.
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"AJUSTAR_GRIDSELRAZAO", 2, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 3, "CARREGAR_GRIDDADOS"}, {"INICIAR_TELA", 4}, {"CARREGAR_COMBO", 5},
            {"LIMPAR_CAMPOS", 6}, {"BTAJUDA_Click", 7}, {"BTCancel_Click", 9}, {"BTCEP_Click", 10},
            {"BtAlterar_Click", 11}, {"BTCONTATO_Click", 12}, {"btexcluir_Click", 13, "BtExcluir_Click"},
            {"BTPESQUISAR_Click", 17}, {"BTSAIR_Click", 19}, {"CONSISTE", 20}, {"BTSALVAR_Click", 21},
            {"CMBCOMPLEMENTO_Click", 24}, {"CMBCOMPLEMENTO_KeyPress", 25}, {"CmbOpcao_Click", 30, "CmbOpcao_Click"},
            {"CMBOPCAO_KeyPress", 31}, {"CMBPESQUISA_KeyPress", 32}, {"CMBSEL_Click", 33}, {"CMBSEL_KeyPress", 34},
            {"CMBSELPESQUISA_KeyPress", 35}, {"CMBSELPESQUISA_Click", 36},
            {"CMBCADASTRO_Click", 37, "CMBTIPOCONDOMINIO_Click"}, {"MOSTRAR_DADOS", 38}, {"MSKCEP_KeyPress", 39},
            {"MSKCEP_PESQUISA_KeyPress", 40}, {"MSKFONE_PESQUISA_KeyPress", 41}, {"MSKCNPJ_PESQUISA_KeyPress", 42},
            {"MSKCPF_PESQUISA_KeyPress", 43}, {"TXTOPCAO_KeyPress", 44}, {"MSKTELEFONE_KeyPress", 45},
            {"MSKTELEFONE_LostFocus", 46}, {"MSKCNPJ_LostFocus", 47}, {"AJUSTAR_GRIDCONTATO", 48},
            {"CARREGAR_GRIDCONTATO", 49}, {"MOSTRAR_OBJETOS", 50}, {"MOSTRAR_CEP", 51}, {"GRIDDADOS_Click", 52},
            {"OPTIE_Click", 53}, {"OPTISENTO_Click", 54}, {"MOSTRAR_BOTOES", 55}, {"AJUSTAR_GRIDCOM", 56},
            {"CARREGAR_GRIDCOM", 57}, {"AJUSTAR_GRIDFONE", 58}, {"CARREGAR_GRIDFONE", 59},
            {"GRAVAR", 60, "GRAVAR_SIS_PRODUTO"}, {"TXTFANTASIA_KeyPress", 61}, {"TXTNOMECLIENTE_KeyPress", 62},
            {"TXTPESQUISA_Change", 63}, {"TXTPESQUISA_KeyPress", 64}, {"BTCOMUNICAÇÃO_Click", 70},
            {"BTTELEFONE_Click", 71}});
        // These five carry a full code instead of a table number. Their endings, 65 to 69, fill
        // the gap the table above leaves between 64 and 70.
        for (const auto &l : {std::pair{"LBLMNOMEPRODUTO_Click", "S09065"}, std::pair{"OPTFIM_Click", "S09066"},
                              std::pair{"OPTQQPARTE_Click", "S09067"}, std::pair{"OPTCOMECA_Click", "S09068"},
                              std::pair{"LBLLIMPARPESQUISA_Click", "S09069"}})
            p.locaisProprios.insert(QString::fromLatin1(l.first), QString::fromLatin1(l.second));
        // Key rules and leave checks of its own.
        p.teclasIE = FiltroTexto::Livre;
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::Livre;
        p.ieAoSair = false;
        p.emailAoSair = false;
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"MSKCNPJ", "TXTCONTATOPRINCIPAL", "MSKFAX", "TXTEMAIL", "TXTSITE"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        return p;
    }();
    return p;
}

// The type block reads names and codes from SIS_RS_CONDOMINIO_TIPO. cRSCOND is given twice because
// the code's column has the same name in the type table and in the condominium's row. The two
// switches not given stay false: a stored code is kept even when its type row is gone, and typing
// in the list changes no code.
SIS_FRMCADASTRO_CONDOMINIO::SIS_FRMCADASTRO_CONDOMINIO()
    : TelaJuridica(perfilCondominio()),
      m_tipo(*this, {QStringLiteral("SIS_RS_CONDOMINIO_TIPO"), QStringLiteral("TIPO_RSCOND"), QStringLiteral("cRSCOND"),
                     QStringLiteral("cRSCOND"), true, QStringLiteral("CMBTIPOCONDOMINIO")}) {
    // A second pointer to the template's combo, not another widget: whatever is done through one
    // name shows under the other.
    CMBTIPOCONDOMINIO = CMBCADASTRO;
    adicionarBloco(&m_tipo);
    // A type chosen leads on to the name.
    m_tipo.aoEscolher = [this] { TXTNOMECLIENTE->setFocus(); };

    // The "OUTROS" block: floors, units per floor, their details and the reference point of the address.
    FRAOUTROSCOND = new QGroupBox(QStringLiteral("OUTROS"), this);
    // The object name differs from the member's name, so a lookup by name must use
    // FRAOUTROS_CONDOMINIO.
    FRAOUTROSCOND->setObjectName(QStringLiteral("FRAOUTROS_CONDOMINIO"));
    auto *f = new QFormLayout(FRAOUTROSCOND);
    // Needs FRAOUTROSCOND to exist already, as the frame becomes the parent that owns and deletes
    // each box.
    auto caixa = [this](const char *nome, int max) {
        auto *t = new QLineEdit(FRAOUTROSCOND);
        t->setObjectName(QString::fromLatin1(nome));
        t->setMaxLength(max);
        return t;
    };
    // The length limit also cuts text set by code: 12345 put into this box becomes 1234.
    TXTANDARES = caixa("TXTANDARES", 4);
    TXTCJTOANDAR = caixa("TXTCJTOANDAR", 4);
    TXTDETALHE_CJTO = caixa("TXTDETALHE_CJTO", 255);
    f->addRow(QStringLiteral("ANDARES:"), TXTANDARES);
    f->addRow(QStringLiteral("CJTO/ANDAR:"), TXTCJTOANDAR);
    f->addRow(QStringLiteral("DETALHES DOS CJTOS/APTO"), TXTDETALHE_CJTO);
    // The reference point moves here from the information page, its caption with it.
    if (auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout()))
        if (QLayoutItem *i = g->itemAtPosition(2, 0); i && i->widget()) i->widget()->hide();
    // Adding the box to this form takes it out of the template's grid, which is why its old
    // caption was hidden above. The block methods below leave it alone.
    f->addRow(QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO "), TXTREFERENCIALOCALEND);
    regraTeclas(TXTANDARES, soDigitos);
    regraTeclas(TXTCJTOANDAR, soDigitos);
    adicionarNaPaginaOutros(FRAOUTROSCOND);

    // Key 13 is Enter: it runs the lookup and is then passed on unchanged. Any other key goes
    // through the digit filter.
    regraTeclas(MSKTELEFONE, [this](int k) {
        if (k == 13) {
            rotina("MSKTELEFONE_KeyPress", [this] { MSKTELEFONE_KeyPress(); });
            return k;
        }
        return soDigitos(k);
    });
    aoSair(MSKTELEFONE, "MSKTELEFONE_LostFocus", [this] { MSKTELEFONE_LostFocus(); });
}

// Shared by both phone checks: `coluna` holds the phone in `tabela`, and `chave` is that table's
// key column, used to leave out the record being altered.
void SIS_FRMCADASTRO_CONDOMINIO::telefoneRepetido(const QString &tabela, const QString &coluna, const QString &chave) {
    // An empty box is no number: nothing is looked up for it.
    if (MSKTELEFONE->Text() == MSKTELEFONE->textoVazio()) return;
    // %1 stands twice and takes the same column both times: FONE and SIS_CONDOMINIO give SELECT
    // FONE FROM SIS_CONDOMINIO WHERE FONE = ?.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(coluna, tabela);
    QVariantList v{MSKTELEFONE->Text()};
    // Under an alteration the record's own row would match its unchanged phone. With LBLCRS at 12
    // and the key CRS, the query gains AND CRS <> ? and 12 is bound second, after the phone, in
    // the order of the placeholders.
    if (modoEh({"ALTERAR"}) && !LBLCRS.isEmpty()) {
        sql += QStringLiteral(" AND %1 <> ?").arg(chave);
        v << LBLCRS.toLongLong();
    }
    // An invalid value means no row matched, so the number is new and nothing is shown.
    if (!banco(QStringLiteral("KORVANDE")).escalar(sql, v).isValid()) return;
    MsgBox(QStringLiteral("O NUMERO DE TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CONDOMINIO"));
    if (MsgBox(QStringLiteral("DESEJA PROSEGUIR ?"), Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) ==
        Resposta::Sim)
        return;
    // Not going on with that number: the box is emptied for another.
    MSKTELEFONE->setMaskText(MSKTELEFONE->textoVazio());
    // If the box is left again while still empty, the test at the top returns at once, so the
    // question does not repeat.
    MSKTELEFONE->setFocus();
}

// Called for Enter only, not for every key. The older table has column names of its own, hence the
// different phone and key columns.
void SIS_FRMCADASTRO_CONDOMINIO::MSKTELEFONE_KeyPress() {
    telefoneRepetido(QStringLiteral("SIS_CONDOMINIO"), QStringLiteral("FONE"), QStringLiteral("CODIGO_COND"));
}

// The table name comes from the profile, so this check follows the table the register itself uses.
void SIS_FRMCADASTRO_CONDOMINIO::MSKTELEFONE_LostFocus() {
    telefoneRepetido(perfil().tabela, QStringLiteral("TELEFONE"), QStringLiteral("CRS"));
}

// The template's part has to be called: this override replaces it, and alone would empty just
// these three boxes.
void SIS_FRMCADASTRO_CONDOMINIO::blocoLimpar() {
    TelaJuridica::blocoLimpar();
    for (QLineEdit *t : {TXTANDARES, TXTCJTOANDAR, TXTDETALHE_CJTO}) t->clear();
}

// The column names here must match those read in blocoDoRegistro(), or a saved value would not
// come back to its box. Two differ from the box names: CJTO_ANDAR and DETALHES_CJTO.
void SIS_FRMCADASTRO_CONDOMINIO::blocoParaRegistro(RegistroEntidade &r) {
    TelaJuridica::blocoParaRegistro(r);
    r.definir(QStringLiteral("ANDARES"), textoOuNulo(TXTANDARES->text()));
    r.definir(QStringLiteral("CJTO_ANDAR"), textoOuNulo(TXTCJTOANDAR->text()));
    r.definir(QStringLiteral("DETALHES_CJTO"), textoOuNulo(TXTDETALHE_CJTO->text()));
}

// The three boxes are set without any condition, so no text of the record shown before stays
// behind.
void SIS_FRMCADASTRO_CONDOMINIO::blocoDoRegistro(const RegistroEntidade &r) {
    TelaJuridica::blocoDoRegistro(r);
    TXTANDARES->setText(r.texto(QStringLiteral("ANDARES")));
    TXTCJTOANDAR->setText(r.texto(QStringLiteral("CJTO_ANDAR")));
    TXTDETALHE_CJTO->setText(r.texto(QStringLiteral("DETALHES_CJTO")));
}

}  // namespace korv
