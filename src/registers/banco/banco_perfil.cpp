// The bank's profile: the legal-entity template with its own values, its
// own checks and its search.
#include "registers/banco/banco.h"

namespace korv {

namespace {
const QString TIPOS = QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO");
}

const PerfilCadastro &perfilBanco() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(8, 42, "SIS_FRMCADASTRO_BANCO", "CADASTRO BANCO", 31, 44, 57);
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The result grid keeps the record's key as its fixed first column.
        p.colunaFixaNaGrade = true;
        p.tituloDesenho = QStringLiteral("CADASTRO DE BANCO");
        // The caption of the record's key has a blank after it.
        p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
        p.prefixoErro = QStringLiteral("S042");
        p.formatoLocal = FormatoLocal::Compacto;
        p.datasDoRelogio = true;
        // No last contact stamped and no status kept.
        p.textos.dataUltimoContatoNaInclusao = false;
        p.status.gravado = false;
        // Never a head office nor a branch: the insert writes no head-office key.
        p.textos.cmzNuloNaInclusao = true;
        p.ajudaDaTabela = true;
        // Its help is the client register's.
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // The channels list keeps its fifth column, untitled and never filled.
        p.colunaVaziaComunicacao = true;
        // No popup menu: its one item queries the central bank's own register,
        // which this system does not hold.
        p.menu.clear();
        p.itensMenu.clear();
        // The species has a combo of its own in the bank's block; the kind is always "RAZAO".
        p.tabelaEspecie = QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA_IDESPECIE");
        p.especieNoCadastro = false;
        // The register combo lists the institution types; the kind is always the plain one.
        p.idcRSFixo = 1;
        // A bank's entity type is read from its own row: one the entity-type
        // table lacks still keys its phones, channels and contacts.
        p.idtRSDaLinha = true;
        p.idcRSNaExibicao = PerfilCadastro::KindNaExibicao::DaLinha;
        // The complement box shows for a kind other than "S/COMPLEMENTO" only.
        p.complementoNaExibicao = PerfilCadastro::ComplementoNaExibicao::PorNome;
        p.cadastroNovo.clear();
        p.classes = {QStringLiteral("PESSOA JURIDICA")};
        // Every bank is a legal person: its row keeps no class, and the
        // display shows the one class whatever the row holds.
        p.classeGravada = false;
        p.classeNovaNaExibicao = true;
        // The state registration given or exempt by the option pair; a bank may
        // be saved without documents, a CNPJ left blank stored as its blank mask.
        p.inscricao = PoliticaInscricao::ParDeOpcoes;
        p.indicadorIE = false;
        p.referenciaNoEndereco = true;
        // The dates close the data frame, after the documents: the information
        // page keeps the main contact and the lists, so a record shown leaves
        // the window at the size its load gives it.
        p.outrosNosDados = true;
        p.documentosObrigatorios = false;
        p.documentoVazioComMascara = true;
        // Its chain looks no document up, runs no state's rule of the IE and
        // never writes the key label (a CNPJ's digits are still refused).
        p.documentoProcurado = false;
        p.inscricaoPelaRegraDoEstado = false;
        p.chaveZeroNaVerificacao = false;
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO BANCO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO BANCO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL  BANCO -INSTITUIÇÃO FINANCEIRA 60 caracteres");
        t.legendas = {{QStringLiteral("TXTFANTASIA"), QStringLiteral("NOME FANTASIA- 40 caracteres")}};
        // No class switch: the documents keep their design captions.
        t.rotulosDocumento = {QStringLiteral("CNPJ"), QStringLiteral("IE")};
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE BANCO DO CADASTRO ?");
        t.mensagemContatos = QStringLiteral("APOS FAZER O CADASTRO INICIAL DO BANCO ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE "
                                            ",ATRAVES DA OPÇÃO DE MANUTENÇÃO , E ACRESCENTAR NOVOS CONTATOS ,TELEFONES E "
                                            "MEIOS DE COMUNICAÇÃO.");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO BANCO");
        // The exit is withdrawn while a bank is altered.
        const QString sair = QStringLiteral("BTSAIR"), cancelar = p.nomeCancelar, salvar = QStringLiteral("BtSalvar");
        for (BotoesModo &b : p.botoes)
            if (b.modos.contains(QStringLiteral("ALTERAR"))) b.botoes = {salvar, cancelar};
        // The species and the institution type are asked for before the
        // shared checks, the trade name and then the agency right after the
        // name, before the documents and the address.
        auto vazio = [](const char *coluna) {
            const QString c = QString::fromLatin1(coluna);
            return [c](const RegistroEntidade &r) { return r.texto(c).isEmpty(); };
        };
        p.verificacoes = {
            {vazio("IDeRS"), QStringLiteral("É OBRIGARIO INFORMAR A ESPECIE DO BANCO !"), EstiloAviso::Aviso, 0, -1,
             QStringLiteral("CMBESPECIE_RS"), -1, {}, true},
            // The type combo left empty, whatever type code it held before.
            {[](const RegistroEntidade &r) { return r.texto(QStringLiteral("IDtIF")).isEmpty() || r.cadastroEmBranco; },
             QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE RAZÃO !"), EstiloAviso::Aviso, 0, -1,
             QStringLiteral("CMBTIPO_RS"), -1, {}, true},
            {vazio("FANTASIA"), p.textos.fantasia, EstiloAviso::Aviso, 0, -1, QStringLiteral("TXTFANTASIA"), -1, {}, false,
             true},
            {vazio("AGENCIA"), QStringLiteral("É Obrigatório Informar o Numero da Agencia !"), EstiloAviso::Aviso, 0, -1,
             QStringLiteral("TXTAGENCIA"), -1, {}, false, true},
        };
        // Key, name, institution type, phone, main contact and city.
        p.grade = gradePadrao();
        p.grade[2].expressao = QStringLiteral("(SELECT T.TIPO_RS FROM %1 T WHERE T.IDtRS = A.IDtIF)").arg(TIPOS);
        // Its six search fields; a bank keeps no CPF, so a search by one finds none.
        criteriosDoModelo(p, {QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CODIGO"),
                              QStringLiteral("FONE"), QStringLiteral("INSCR.ESTADUAL")});
        // The list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"MOSTRAR_OBJETOS", 2}, {"INICIAR_TELA", 4},
            {"CARREGAR_COMBO", 5}, {"LIMPAR_CAMPOS", 6}, {"BTAJUDA_Click", 9}, {"BTCancel_Click", 10}, {"BTCEP_Click", 11},
            {"BtAlterar_Click", 13}, {"BTCONTATO_Click", 15, "BTCONTATO_Click "}, {"btexcluir_Click", 16, "BtExcluir_Click"},
            {"BTSAIR_Click", 18}, {"CONSISTE", 19}, {"BTSALVAR_Click", 20}, {"CARREGAR_DADOS", 21}, {"CMBCOMPLEMENTO_Click", 23},
            {"CmbOpcao_Click", 24}, {"CMBSEL_Click", 25}, {"CMBESPECIE_Click", 26, "CMBESPECIE_RS_Click"},
            {"MOSTRAR_DADOS", 27}, {"GRIDDADOS_Click", 29},
            {"MSKCEP_KeyPress", 32}, {"MOSTRAR_CEP", 33}, {"MSKCEP_PESQUISA_KeyPress", 34}, {"MSKCPF_PESQUISA_KeyPress", 37},
            {"MSKFAX_LostFocus", 39}, {"MSKFONE_PESQUISA_KeyPress", 40}, {"MSKTELEFONE_LostFocus", 42}, {"LBLMNOMEPRODUTO_Click", 43}, {"OPTIE_Click", 48}, {"OPTISENTO_Click", 49},
            {"TXTEMAIL_LostFocus", 54}, {"MSKCNPJ_LostFocus", 59}, {"AJUSTAR_GRIDCONTATO", 60},
            {"CARREGAR_GRIDCONTATO", 61, "CARREGA_GRIDCONTATO"}, {"MOSTRAR_BOTOES", 62}, {"TXTPESQUISA_KeyPress", 67},
            {"AJUSTAR_GRIDSELRAZAO", 68, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 69, "CARREGAR_GRIDDADOS"},
            {"AJUSTAR_GRIDFONE", 71}, {"CARREGAR_GRIDFONE", 72}, {"AJUSTAR_GRIDCOM", 73}, {"CARREGAR_GRIDCOM", 74},
            {"BTCOMUNICAÇÃO_Click", 75}, {"BTTELEFONE_Click", 76}, {"CMBSELPESQUISA_Click", 78},
            {"GRAVAR", 79, "GRAVAR_SIS_RS_INSTITUICAO_FINANCEIRA"}, {"CMBCADASTRO_Click", 83, "CMBTIPO_RS_Click"}, {"CMBBANCO_Click", 84},
            // A code of its own series for the "OUTROS" search's button, which the screen leaves unnumbered.
            {"BTPESQUISAR_Click", 85},
            // The direct search's triggers and the search boxes' key handlers.
            {"MSKCNPJ_PESQUISA_KeyPress", 36}, {"OPTFIM_Click", 44}, {"OPTQQPARTE_Click", 45}, {"OPTCOMECA_Click", 46},
            {"LBLLIMPARPESQUISA_Click", 47}, {"TXTOPCAO_KeyPress", 65}, {"TXTPESQUISA_Change", 66}});
        // Key rules and leave checks of its own.
        p.teclasIE = FiltroTexto::Livre;
        // The IE box has no key rule of its own: every key reaches it and Enter does nothing.
        p.caixas.insert(QStringLiteral("TXTIE"), semRegraPropria());
        p.teclasEtiqueta = FiltroTexto::Livre;
        // The institution's type, species and bank lists take typed text,
        // which selects nothing.
        p.listasDigitaveis << QStringLiteral("CMBTIPO_RS") << QStringLiteral("CMBESPECIE_RS") << QStringLiteral("CMBBANCO");
        p.teclasContato = FiltroTexto::SemVirgula;
        p.ieAoSair = false;
        // A control dropped onto the data frame under the include process.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComProcesso = 31;
        p.rotinas.insert(QStringLiteral("FRACLIENTE_DragDrop"), {28, QString()});
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // A save in them reloads its list; a deletion leaves the row listed
        // until the record is shown again.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // Its entity type and the plain kind are in their labels from the load on.
        p.identidadeDaCarga = true;
        // The start empties the species combo, where the template empties the
        // kind's (here the type's, which stays with its code, the bank and its
        // number, the agency's digit and the manager), and the agency.
        p.limposNoInicio.replace(p.limposNoInicio.indexOf(QStringLiteral("CMBCADASTRO")), QStringLiteral("CMBESPECIE_RS"));
        p.limposNoInicio << QStringLiteral("TXTAGENCIA");
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        // The CNPJ's caption names the company's document alone.
        p.textos.dicaDocumento = QStringLiteral("CNPJ-CADASTRO NACIONAL DE PESSOA JURIDICA");
        // The key in bold; the agency, its digit, the name and the trade name
        // bold at 12 points.
        p.fontesDosCampos = {{QStringLiteral("LBLCRS"), 0},
                             {QStringLiteral("TXTAGENCIA"), 12},
                             {QStringLiteral("TXTDV_AGENCIA"), 12},
                             {QStringLiteral("TXTNOMECLIENTE"), 12},
                             {QStringLiteral("TXTFANTASIA"), 12}};
        return p;
    }();
    return p;
}

MembroJuridico membroBanco() {
    return {perfilBanco,
            {QStringLiteral("BANCO PUBLICO"), QStringLiteral("BANCO PRIVADO"), QStringLiteral("BANCO ESTRANGEIRO"),
             QStringLiteral("COOPERATIVA")},
            {{31, QStringLiteral("IRS13-CADASTRAR BANCO")},
             {44, QStringLiteral("CRS13-CONSULTAR BANCO")},
             {57, QStringLiteral("ERS13-MANUTENÇÃO BANCO")}},
            QStringLiteral("ESTE BANCO")};
}

}  // namespace korv
