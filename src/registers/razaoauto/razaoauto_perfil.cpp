// The authorised entity: the legal-entity template with its authorisation
// type, a person or a company, and the link to its principal.
#include "registers/razaoauto/razaoauto.h"

#include "core/banco.h"
#include "core/razao.h"
#include "core/texto.h"
#include "registers/common/cadastro_servicos.h"

#include <QHBoxLayout>

namespace korv {

namespace {

const QString RELRAZAO = QStringLiteral("SIS_RS_RAZAOAUTO_RELRAZAO");

// The link to the principal: read with the record, written once by the include.
class VinculoPrincipal : public BlocoRegistro {
public:
    void carregar(Conexao &c, RegistroEntidade &r) const override {
        Recordset rs(&c, QStringLiteral("SELECT IDtRS_PRI, CRS_PRI FROM %1 WHERE CRS = ? ORDER BY IDREL").arg(RELRAZAO),
                     {r.crs});
        if (rs.EOF_()) return;
        r.proprios.insert(QStringLiteral("IDtRS_PRI"), rs.Fields(QStringLiteral("IDtRS_PRI")));
        r.proprios.insert(QStringLiteral("CRS_PRI"), rs.Fields(QStringLiteral("CRS_PRI")));
    }
    // An existing entity's link is never changed by the screen.
    void gravar(Conexao &c, RegistroEntidade &r, bool inclusao,
                const std::function<void(int, const char *)> &etapa) const override {
        if (!inclusao) return;
        etapa(27, "GRAVAR_SIS_RAZAOAUTO_RELRAZAO");
        const QString crsPri = r.proprios.value(QStringLiteral("CRS_PRI")).toString();
        c.executar(QStringLiteral("INSERT INTO %1 (CRS, IDtRS_PRI, CRS_PRI, SIT_REG) VALUES (?, ?, ?, 'E')").arg(RELRAZAO),
                   {r.crs, numeroOuNulo(r.proprios.value(QStringLiteral("IDtRS_PRI")).toString()),
                    crsPri.isEmpty() ? qint64(0) : crsPri.toLongLong()});
    }
};

}  // namespace

QVector<QPair<qint32, QString>> processosRazaoAuto() {
    return {{58, QStringLiteral("IRS14-CADASTRAR RAZAO AUTORIZADO")},
            {59, QStringLiteral("CRS14-CONSULTAR RAZAO AUTORIZADO")},
            {60, QStringLiteral("ERS14-MANUTENÇÃO RAZAO AUTORIZADO")}};
}

const PerfilCadastro &perfilRazaoAuto() {
    static const VinculoPrincipal vinculo;
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(12, 189, "SIS_FRMCADASTRO_RAZAOAUTO", "RAZAO AUTORIZADA", 58, 59, 60);
        usarTipoProprio(p, QStringLiteral("TIPO DE AUTORIZAÇÃO"),
                              QStringLiteral("É Obrigatório Informar o TIPO DE AUTORIZAÇÃO !"));
        // Its kind check reads the kind combo: one left empty refuses the save.
        p.cadastroVazioRecusado = true;
        p.tituloDesenho = QStringLiteral("CADASTRO DE RAZÃO AUTORIZADA");
        // Its entity type and the plain kind are in their labels from the load on.
        p.identidadeDaCarga = true;
        // The key of the record shown is held in a hidden label.
        p.chaveNaTela = false;
        // The start empties the key, the operation and search combos, the
        // search text, name, trade name, number, complement, the address
        // labels, the two dates, the postal code and the CPF; the e-mail,
        // site, main contact, documents, phone, fax and the authorisation type
        // stay. The principal goes too: an include that picks none would
        // otherwise write the one still held, which no frame shows.
        p.limposNoInicio = {QStringLiteral("LBLCRS"),          QStringLiteral("CMBSEL"),
                            QStringLiteral("CMBOPCAO"),        QStringLiteral("TXTPESQUISA"),
                            QStringLiteral("TXTCOMPLEMENTO"),  QStringLiteral("TXTFANTASIA"),
                            QStringLiteral("TXTNOMECLIENTE"),  QStringLiteral("TXTNUMERO"),
                            QStringLiteral("LBLBAIRRO"),       QStringLiteral("LBLENDERECO"),
                            QStringLiteral("LblDtAtualizacao"), QStringLiteral("LblDtCadastro"),
                            QStringLiteral("LBLUF"),           QStringLiteral("LBLCIDADE"),
                            QStringLiteral("LBLREGIAOCIDADE"), QStringLiteral("MSKCEP"),
                            QStringLiteral("MSKCPF"),          QStringLiteral("LBLCRS_PRI"),
                            QStringLiteral("LBLIDtRSPRI"),     QStringLiteral("LBLIDcRSPRI"),
                            QStringLiteral("LBLCMZPRI"),       QStringLiteral("LBLRAZAOPRINCIPAL")};
        p.prefixoErro = QStringLiteral("S-0189-");
        p.ajudaDaTabela = true;
        // The start guidance stays on the help line while the screen searches.
        p.ajudaNaPesquisa = true;
        // A street's postal code found with Enter leads to the number under
        // the include only, whatever the box holds.
        p.focoAposCep = PerfilCadastro::FocoAposCep::NumeroNaInclusao;
        // So does the postal-code screen's hand-back.
        p.focoAposCepNaDevolucao = true;
        // A head-office principal opens the branch selector, which takes
        // nothing from this screen and writes nothing back.
        p.seletorDoPrincipalSemVolta = true;
        // Choosing the type opens the selection; a principal confirmed stays in view.
        p.quadroPrincipalFicaNaEscolha = true;
        // It hands the selector its mode word.
        p.modoAoSeletorDoPrincipal = true;
        // Its cancel only closes the selection: the principal picked stays for the save.
        p.cancelarPrincipalDesfaz = false;
        // The channels list ends in an untitled, empty column.
        p.colunaVaziaComunicacao = true;
        p.textos.abasListas = {QStringLiteral("Contatos"), QStringLiteral("Telefone"),
                               QStringLiteral("Outros Meios de Comunicação")};
        p.chamadorCep = QStringLiteral("CADASTRO RAZAOAUTO");
        // Its popup menu is the client's, with the postal-code and contact items.
        p.tituloMenu = QStringLiteral("MENU CLIENTE");
        p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
        p.blocosRegistro = {&vinculo};
        operacoesPorTexto(p, processosRazaoAuto());
        // The texts are what the buttons, the search and the save compare; the
        // mode follows the process number.
        p.operacoes.porTexto = false;
        // The save inserts, with the principal's link, only under the
        // include's option text and updates the record shown under any other.
        p.operacoes.gravacaoPeloTexto = true;
        criteriosDoModelo(p, {QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CODIGO"),
                              QStringLiteral("ENDEREÇO_RUA"), QStringLiteral("ENDEREÇO_NR"), QStringLiteral("ENDEREÇO_COMPL"),
                              QStringLiteral("FONE"), QStringLiteral("INSCR.ESTADUAL"), QStringLiteral("RG")});
        // The list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // Starting the search or picking its way moves no focus: it stays on
        // the operation or the way chosen (a search kind's box still takes it).
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // The direct search's column and the order have no key rule: each
        // takes a typed text, which picks no entry.
        p.campoDiretoDigitavel = true;
        p.listasDigitaveis << QStringLiteral("CMBORDENAR");
        TextosCadastro &t = p.textos;
        // The include stamps its time and user only; no save stamps a date or a status.
        p.status.gravado = false;
        t.dataAtualizadaNaInclusao = false;
        t.dataAtualizadaNaAlteracao = false;
        t.dataCadastroNaInclusao = false;
        t.dataUltimoContatoNaInclusao = false;
        // A new record shows the session's date as its last contact too, beside the other two dates.
        t.dataUltimoContatoNova = true;
        p.ultimoContatoVisivel = true;
        // Nor a head-office key.
        t.cmzNuloNaInclusao = true;
        // Opened by another screen, a save keeps what it shows (and the new key) for that screen.
        t.mantemAposSalvarChamado = true;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO RAZAOAUTO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO RAZAOAUTO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO CADASTRO ");
        t.abaDados = QStringLiteral("Dados Razão Auto");
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA RAZAO AUTO DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO RAZAOAUTO");
        t.rotuloReferencia = QStringLiteral("REFERENCIA");
        p.nomeReferencia = QStringLiteral("TXTREFERENCIA");
        // Its class switch changes only fields' visibility and captions: the main contact stays.
        p.contatoDoNomeNaClasse = false;
        // The display only marks the stored IE's option; the IE box is not locked nor opened by it.
        p.opcaoIESoMarcadaNaExibicao = true;
        // The display writes no LBLIDtRS.
        p.tipoDoMembroNaExibicao = true;
        // The display does not read the date of the last contact.
        p.colunasNaoExibidas << QStringLiteral("DT_UCTO");
        // The display ends in the class switch, whose caption a company keeps.
        t.rotuloIEExibido = QStringLiteral("I.E:");
        p.classeRefeitaNaExibicao = true;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7},
            {"CMBRAZAOSOCIAL_Click", 8}, {"CMBSEL_Click", 9}, {"CMBSELPESQUISA_KeyPress", 10}, {"CMBSEL_KeyPress", 11},
            {"MOSTRAR_DADOS", 12}, {"BTCEP_Click", 18}, {"BTCONTATO_Click", 21}, {"GRAVAR_SIS_RAZAOAUTO_RELRAZAO", 27},
            {"CMBCOMPLEMENTO_Click", 30}, {"CmbOpcao_Click", 31}, {"CMBCADASTRO_Click", 33},
            {"MSKCPF_PESQUISA_KeyPress", 37}, {"TXTOPCAO_KeyPress", 38}, {"GRIDDADOS_Click", 40},
            {"MNU_CEP_Click", 41, "MNU_FRMCACCLI_CEP_Click"}, {"MNU_CONTATO_Click", 42, "MNU_FRMCACCLI_CONTATO_Click"},
            {"MSKCEP_KeyPress", 43}, {"MOSTRAR_CEP", 44}, {"MSKCNPJ_KeyPress", 45}, {"MSKFAX_KeyPress", 46},
            {"MSKTELEFONE_KeyPress", 48}, {"MSKTELEFONE_LostFocus", 49}, {"LBLMNOMEPRODUTO_Click", 50},
            {"OPTFIM_Click", 51}, {"OPTQQPARTE_Click", 52}, {"OPTCOMECA_Click", 53}, {"LBLLIMPARPESQUISA_Click", 54},
            {"OPTIE_Click", 55}, {"OPTISENTO_Click", 56}, {"TXTEMAIL_LostFocus", 60}, {"TXTNUMERO_LostFocus", 62},
            {"MSKCNPJ_LostFocus", 65}, {"AJUSTAR_GRIDCONTATO", 66}, {"CARREGAR_GRIDCONTATO", 67},
            {"TXTPESQUISA_Change", 71}, {"TXTPESQUISA_KeyPress", 72}, {"AJUSTAR_GRIDSELRAZAO", 73, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 74, "CARREGAR_GRIDDADOS"}, {"AJUSTAR_GRIDFONE", 75}, {"CARREGAR_GRIDFONE", 76},
            {"AJUSTAR_GRIDCOM", 77}, {"CARREGAR_GRIDCOM", 78}, {"BTCOMUNICAÇÃO_Click", 79}, {"BTTELEFONE_Click", 80},
            {"CMBPESQUISA_Click", 81}, {"CMBSELPESQUISA_Click", 82}, {"GRAVAR", 83, "GRAVAR_SIS_RS_RAZAOAUTO"},
            {"TXTSITE_KeyPress", 84}, {"CmbClasse_Click", 85}, {"CMBTIPORAZAO_Click", 86}, {"MSKFONE_PESQUISA_KeyPress", 87},
            {"MSKCNPJ_PESQUISA_KeyPress", 88}, {"MSKCEP_PESQUISA_KeyPress", 89}, {"BTAJUDA_Click", 100},
            {"BTCancel_Click", 101}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103}, {"BtAlterar_Click", 104},
            {"btexcluir_Click", 105, "BtExcluir_Click"}, {"BTPESQUISAR_Click", 4}, {"BTCANCELAR_RS_Click", 2},
            {"BTCONFIRMAR_RS_Click", 3}, {"MSKFAX_LostFocus", 147}, {"TXTNOMECLIENTE_KeyPress", 64},
            {"TXTFANTASIA_KeyPress", 63}, {"TXTNUMERO_KeyPress", 61}, {"TXTCOMPLEMENTO_KeyPress", 57},
            {"TXTCONTATOPRINCIPAL_KeyPress", 58}, {"TXTEMAIL_KeyPress", 59}, {"CMBCOMPLEMENTO_KeyPress", 5},
            {"CMBOPCAO_KeyPress", 6}, {"CMBPESQUISA_KeyPress", 7}});
        // Key rules and leave checks of its own.
        // The CPF, RG and IE boxes have no key rule: every key reaches them
        // and Enter leaves the focus where it is.
        for (const char *caixa : {"MSKCPF", "TXTRG", "TXTIE"})
            p.caixas.insert(QString::fromLatin1(caixa), semRegraPropria());
        p.teclasContato = FiltroTexto::SemVirgula;
        p.ieAoSair = false;
        p.cpfAoSair = false;
        // A control dropped onto the data frame: the reminder answers to
        // "IRS13-CADASTRAR RAZAOAUTO", not to this screen's own include text.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComOperacao = QStringLiteral("IRS13-CADASTRAR RAZAOAUTO");
        p.rotinas.insert(QStringLiteral("FRACLIENTE_DragDrop"), {39, QString()});
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // A postal code whose large user names no kind shows "S/COMPLEMENTO"
        // with that kind's code: the kind picked before, kept, would have the
        // save ask for its complement in the box the display hid.
        p.codigoComplementoMantidoNoCep = false;
        // No label is kept: no box for it, and no save writes one.
        p.etiquetaNaTela = false;
        p.colunasNaoGuardadas << QStringLiteral("ETIQUETA");
        // Nor a head-office key: no save writes CMZ, which the type's choice
        // would otherwise set to 0 under an alteration.
        p.colunasNaoGuardadas << QStringLiteral("CMZ");
        // The reference point and the dates close the data frame, which has
        // the room: the information page holds the contact and the lists.
        p.outrosNosDados = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // A deletion in the phone, channel or contact screen calls it not back.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        // The consult and print buttons and the record navigation frame are
        // on the screen, hidden in every mode; none of them does anything.
        p.botoesNuncaMostrados = {botaoConsulta(), {QStringLiteral("BtImp"), QStringLiteral("Im&primir")}};
        p.quadroMovimento = botoesDeMovimento() << QStringLiteral("LBLREGISTRO");
        return p;
    }();
    return p;
}

}  // namespace korv
